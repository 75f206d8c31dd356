#include "game/view/cards/locks/CardLockPart.h"

#include <algorithm>
#include <string>

#include "base/EnumNames.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"

namespace ottra::game::view {

void CardLockPart::Describe(Schema<CardLockPart>& schema) {
    schema.Required("top", &CardLockPart::_top);
    schema.Required("middle", &CardLockPart::_middle);
    schema.Required("bottom", &CardLockPart::_bottom);
    schema.Required("icon", &CardLockPart::_icon);
    schema.Required("lockSymbolBlack", &CardLockPart::_lockSymbolBlack);
    schema.Required("lockSymbolClub", &CardLockPart::_lockSymbolClub);
    schema.Required("lockSymbolDimond", &CardLockPart::_lockSymbolDimond);
    schema.Required("lockSymbolHeart", &CardLockPart::_lockSymbolHeart);
    schema.Required("lockSymbolRed", &CardLockPart::_lockSymbolRed);
    schema.Required("lockSymbolSpade", &CardLockPart::_lockSymbolSpade);
    schema.Field("lockSymbolsText", &CardLockPart::_lockSymbolsText);
    schema.Required("text", &CardLockPart::_text);
}

Ref<ICardLockPart> CardLockPart::Create(Transform& parent, std::optional<model::ILockPart> part, bool isTop,
                                        bool isBottom) const {
    Ref<CardLockPart> copy = Clone(*this, parent);
    copy->Object().SetActive(true);
    copy->Init(part, isTop, isBottom);
    return copy;
}

void CardLockPart::Init(const std::optional<model::ILockPart>& part, bool isTop, bool isBottom) {
    _top->Object().SetActive(isTop);
    _bottom->Object().SetActive(isBottom);
    if (!part) {
        _middle->Object().SetActive(false);
        _icon->Object().SetActive(false);
        _text->Object().SetActive(false);
        return;
    }
    if (const auto* color = part->To<model::LockPartColor>()) {
        ShowColor(color->Color());
    } else if (const auto* face = part->To<model::LockPartFace>()) {
        ShowFace(face->Face());
    } else if (const auto* suit = part->To<model::LockPartSuit>()) {
        ShowSuit(suit->Suit());
    }
}

void CardLockPart::ShowColor(model::eColor color) {
    _icon->Object().SetActive(true);
    _text->Object().SetActive(false);
    if (color == model::eColor::RED) {
        _icon->SetSprite(_lockSymbolRed);
    } else if (color == model::eColor::BLACK) {
        _icon->SetSprite(_lockSymbolBlack);
    }
}

void CardLockPart::ShowFace(model::eCardFace face) {
    _icon->Object().SetActive(false);
    _text->Object().SetActive(true);
    // The member's name without its underscores: "_10" is drawn by "Lock_symbol_10".
    std::string member = ToString(face);
    std::erase(member, '_');
    const std::string name = "Lock_symbol_" + member;
    const auto found =
        std::ranges::find_if(_lockSymbolsText, [&](const SpritePtr& sprite) { return sprite && sprite->name == name; });
    _text->SetSprite(found != _lockSymbolsText.end() ? *found : nullptr);
}

void CardLockPart::ShowSuit(model::eSuit suit) {
    _icon->Object().SetActive(true);
    _text->Object().SetActive(false);
    switch (suit) {
        case model::eSuit::HEART: _icon->SetSprite(_lockSymbolHeart); break;
        case model::eSuit::DIAMOND: _icon->SetSprite(_lockSymbolDimond); break;
        case model::eSuit::CLOVER: _icon->SetSprite(_lockSymbolClub); break;
        case model::eSuit::PIKE: _icon->SetSprite(_lockSymbolSpade); break;
        case model::eSuit::UNKNOWN: _icon->SetSprite(nullptr); break;
        case model::eSuit::_END: break;
    }
}

void CardLockPart::UpdatePosition(int index, int count, float time) {
    const Vec2 from = GetTransform().LocalPosition();
    const Vec2 to(0, (static_cast<float>(count - 1) * 0.5f - static_cast<float>(index)) * SIZE);
    _posInterp.Interpolate(from, to, time, [this](Vec2 pos) { GetTransform().SetLocalPosition(pos); });
}

void CardLockPart::SetSortingOrder(int sortingOrder) {
    _bottom->SetSortingOrder(sortingOrder);
    _middle->SetSortingOrder(sortingOrder + 1);
    _top->SetSortingOrder(sortingOrder + 2);
    _icon->SetSortingOrder(sortingOrder + 2);
    _text->SetSortingOrder(sortingOrder + 2);
}

void CardLockPart::PlayCreation(float time) {
    GetTransform().SetLocalScale(0);
    _scaleInterp.Interpolate(0.0f, 1.0f, time, [this](float scale) { GetTransform().SetLocalScale(scale); });
}

void CardLockPart::Destroy(float time) {
    _scaleInterp.Interpolate(
        GetTransform().LocalScale().x, 0.0f, time, [this](float scale) { GetTransform().SetLocalScale(scale); },
        [this] { Object().Destroy(); });
}

Vec2 CardLockPart::Pos() const {
    return GetTransform().Position();
}

Color CardLockPart::Col() const {
    return _top->GetColor();
}

void CardLockPart::SetCol(Color color) {
    for (SpriteRenderer* sprite : Sprites()) {
        sprite->SetColor(color);
    }
}

std::vector<SpriteRenderer*> CardLockPart::Sprites() const {
    return {&*_top, &*_middle, &*_bottom, &*_icon, &*_text};
}

}  // namespace ottra::game::view
