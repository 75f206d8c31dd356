#include "editor/level/EditorLockPart.h"

#include <algorithm>

#include "base/EnumNames.h"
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
    schema.Required("lockSymbolBlack", &EditorLockPart::_lockSymbolBlack);
    schema.Required("lockSymbolClub", &EditorLockPart::_lockSymbolClub);
    schema.Required("lockSymbolDimond", &EditorLockPart::_lockSymbolDimond);
    schema.Required("lockSymbolHeart", &EditorLockPart::_lockSymbolHeart);
    schema.Required("lockSymbolRed", &EditorLockPart::_lockSymbolRed);
    schema.Required("lockSymbolSpade", &EditorLockPart::_lockSymbolSpade);
    schema.Required("text", &EditorLockPart::_text);
}

Ref<EditorLockPart> EditorLockPart::Create(SceneObject& parent) const {
    const Ref<EditorLockPart> copy = Clone(*this, &parent);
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
    GetTransform().SetLocalPosition(
        {0, static_cast<float>(count - 1) * 0.5f * SIZE - static_cast<float>(index) * SIZE});
    Object().SetActive(true);
    _top->Object().SetActive(isTop);
    _bottom->Object().SetActive(isBottom);

    _icon->Object().SetActive(part->LockType() != model::eLockType::FACE);
    _text->Object().SetActive(part->LockType() == model::eLockType::FACE);
    if (const auto* color = part->To<model::LockPartColor>()) {
        _icon->SetSprite(color->Color() == model::eColor::RED ? _lockSymbolRed : _lockSymbolBlack);
    } else if (const auto* face = part->To<model::LockPartFace>()) {
        _text->SetText(FaceText(face->Face()));
    } else if (const auto* suit = part->To<model::LockPartSuit>()) {
        switch (suit->Suit()) {
            case model::eSuit::HEART: _icon->SetSprite(_lockSymbolHeart); break;
            case model::eSuit::DIAMOND: _icon->SetSprite(_lockSymbolDimond); break;
            case model::eSuit::CLOVER: _icon->SetSprite(_lockSymbolClub); break;
            case model::eSuit::PIKE: _icon->SetSprite(_lockSymbolSpade); break;
            default: _icon->SetSprite(nullptr); break;
        }
    }
}

void EditorLockPart::UpdateLayer(int layer) {
    _top->SetSortingOrder(layer + 1);
    _middle->SetSortingOrder(layer);
    _bottom->SetSortingOrder(layer - 1);
    _icon->SetSortingOrder(layer + 1);
    _text->SetSortingOrder(layer + 1);
}

std::string FaceText(model::eCardFace face) {
    std::string name = ToString(face);
    std::erase(name, '_');
    return name;
}

}  // namespace ottra::editor::level
