/*
 * Shows one slice of a lock column by switching the sprites and the text of a cloned layout on and
 * off, so the same copy can be updated again and again. UpdatePart sets place and content,
 * UpdateLayer the drawing order, and neither relies on the other having run.
 */
#include "editor/level/EditorLockPart.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"

namespace ottra::editor::level {

void EditorLockPart::Describe(Schema<EditorLockPart>& schema) {
    schema.Required("top", &EditorLockPart::_top);
    schema.Required("middle", &EditorLockPart::_middle);
    schema.Required("bottom", &EditorLockPart::_bottom);
    schema.Required("icon", &EditorLockPart::_icon);
    schema.Embed(&EditorLockPart::_symbols);
    schema.Required("text", &EditorLockPart::_text);
}

Ref<EditorLockPart> EditorLockPart::Create(SceneObject& parent) const {
    const Ref<EditorLockPart> copy = Clone(*this, &parent);
    // Switched on explicitly, so that a template kept inactive still gives a visible part.
    copy->Object().SetActive(true);
    return copy;
}

void EditorLockPart::Destroy() {
    Object().Destroy();
}

void EditorLockPart::UpdatePart(int index, int count, const model::ILockPart* part, bool isTop, bool isBottom) {
    if (part == nullptr) {
        Object().SetActive(false);
        return;
    }
    // Offsets run from the middle of the column: three parts stand at 80, 0 and -80, a single one
    // at 0.
    GetTransform().SetLocalPosition(
        {0, static_cast<float>(count - 1) * 0.5f * SIZE - static_cast<float>(index) * SIZE});
    Object().SetActive(true);
    _top->Object().SetActive(isTop);
    _bottom->Object().SetActive(isBottom);

    _icon->Object().SetActive(part->LockType() != model::eLockType::FACE);
    _text->Object().SetActive(part->LockType() == model::eLockType::FACE);
    // Visibility above follows LockType, the content follows this cast; they agree as long as the
    // parts that report FACE are the LockPartFace ones.
    if (const auto* face = part->To<model::LockPartFace>()) {
        _text->SetText(game::view::LockFaceName(face->Face()));
    } else {
        _icon->SetSprite(_symbols.For(*part));
    }
}

// A part takes up three sorting orders, from layer - 1 to layer + 1: for layer 10 the bottom gets
// 9, the middle 10, and the top, icon and text 11.
void EditorLockPart::UpdateLayer(int layer) {
    _top->SetSortingOrder(layer + 1);
    _middle->SetSortingOrder(layer);
    _bottom->SetSortingOrder(layer - 1);
    _icon->SetSortingOrder(layer + 1);
    _text->SetSortingOrder(layer + 1);
}

}  // namespace ottra::editor::level
