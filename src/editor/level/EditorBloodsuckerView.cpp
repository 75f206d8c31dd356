/*
 * Shows one attachment of a card as a sprite with an optional number. An instance in the layout
 * serves as the template: Create clones it under a card, UpdateBloodsacker then fills in the
 * number or hides the copy, and UpdateLayer places it in the drawing order.
 */
#include "editor/level/EditorBloodsuckerView.h"

#include <fmt/core.h>

#include "base/Assert.h"
#include "base/EnumNames.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"

namespace ottra::editor::level {

void EditorBloodsuckerView::Describe(Schema<EditorBloodsuckerView>& schema) {
    schema.Field("bloodsuckerType", &EditorBloodsuckerView::_bloodsuckerType);
    schema.Field("isUseMarkerPosition", &EditorBloodsuckerView::_isUseMarkerPosition);
    schema.Required("sprite", &EditorBloodsuckerView::_sprite);
    schema.Field("text", &EditorBloodsuckerView::_text);
}

Ref<EditorBloodsuckerView> EditorBloodsuckerView::Create(SceneObject& parent, const Transform& posMarker) const {
    const Ref<EditorBloodsuckerView> copy = Clone(*this, &parent);
    // The marker's local position is copied as it stands, so the copy lands on the marker only if
    // both parents share the same frame. Without the marker the copy sits at its parent's origin.
    copy->GetTransform().SetLocalPosition(_isUseMarkerPosition ? posMarker.LocalPosition() : Vec2{});
    copy->Object().SetActive(true);
    return copy;
}

void EditorBloodsuckerView::Destroy() {
    Object().Destroy();
}

void EditorBloodsuckerView::UpdateBloodsacker(const ottra::level::IBloodsucker* bloodsucker) {
    if (bloodsucker == nullptr) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    if (const auto* bomb = bloodsucker->To<ottra::level::BloodsuckerBomb>()) {
        SetTextIfAny(fmt::format("{}", bomb->StepsCount));
    } else if (const auto* clew = bloodsucker->To<ottra::level::BloodsuckerCatClew>()) {
        SetTextIfAny(fmt::format("{}", clew->CatId));
    } else if (!bloodsucker->To<ottra::level::BloodsuckerLeaves>()) {
        // Leaves carry no number, so they pass without touching the text; any other unknown kind
        // fails the check.
        Assert::Check(false, "Not found case label {}", ToString(bloodsucker->BloodsuckerType()));
    }
}

void EditorBloodsuckerView::SetTextIfAny(const std::string& text) {
    if (_text) {
        _text->SetText(text);
    }
}

void EditorBloodsuckerView::UpdateLayer(int layer) {
    _sprite->SetSortingOrder(layer);
    if (_text) {
        // The number is drawn just above its own sprite: layer 62 puts the text at 63.
        _text->SetSortingOrder(layer + 1);
    }
}

}  // namespace ottra::editor::level
