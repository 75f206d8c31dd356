/*
 * Builds and animates one slice of a lock's column. A template's Create clones it, and Init then
 * picks what the clone shows: a cap, an icon or a face. Movement and scale have separate
 * interpolators, so a plate can grow or shrink while the column shifts.
 */
#include "game/view/cards/locks/CardLockPart.h"

#include <algorithm>
#include <string>

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"

namespace ottra::game::view {

void CardLockPart::Describe(Schema<CardLockPart>& schema) {
    schema.Required("top", &CardLockPart::_top);
    schema.Required("middle", &CardLockPart::_middle);
    schema.Required("bottom", &CardLockPart::_bottom);
    schema.Required("icon", &CardLockPart::_icon);
    schema.Embed(&CardLockPart::_symbols);
    schema.Field("lockSymbolsText", &CardLockPart::_lockSymbolsText);
    schema.Required("text", &CardLockPart::_text);
}

Ref<ICardLockPart> CardLockPart::Create(Transform& parent, std::optional<model::ILockPart> part, bool isTop,
                                        bool isBottom) const {
    Ref<CardLockPart> copy = Clone(*this, parent);
    // The copy is switched on whatever the template's own state.
    copy->Object().SetActive(true);
    copy->Init(part, isTop, isBottom);
    return copy;
}

void CardLockPart::Init(const std::optional<model::ILockPart>& part, bool isTop, bool isBottom) {
    _top->Object().SetActive(isTop);
    _bottom->Object().SetActive(isBottom);
    // A cap keeps only its top or bottom sprite.
    if (!part) {
        _middle->Object().SetActive(false);
        _icon->Object().SetActive(false);
        _text->Object().SetActive(false);
        return;
    }
    // Faces are drawn by the text sprite; every other condition goes to the icon through
    // LockSymbols.
    if (const auto* face = part->To<model::LockPartFace>()) {
        ShowFace(face->Face());
    } else {
        ShowSymbol(*part);
    }
}

void CardLockPart::ShowSymbol(const model::ILockPart& part) {
    _icon->Object().SetActive(true);
    _text->Object().SetActive(false);
    _icon->SetSprite(_symbols.For(part));
}

void CardLockPart::ShowFace(model::eCardFace face) {
    _icon->Object().SetActive(false);
    _text->Object().SetActive(true);
    // "_10" is drawn by "Lock_symbol_10".
    const std::string name = "Lock_symbol_" + LockFaceName(face);
    // Empty entries in the list are skipped, and a face with no matching name gets a null sprite.
    const auto found =
        std::ranges::find_if(_lockSymbolsText, [&](const SpritePtr& sprite) { return sprite && sprite->name == name; });
    _text->SetSprite(found != _lockSymbolsText.end() ? *found : nullptr);
}

void CardLockPart::UpdatePosition(int index, int count, float time) {
    const Vec2 from = GetTransform().LocalPosition();
    // Slots run downwards from the top and centre on zero. In a column of three, indices 0, 1 and
    // 2 land at 92.25, 0 and -92.25. Starting from the current position lets a plate be sent
    // elsewhere in mid-move without a jump.
    const Vec2 to(0, (static_cast<float>(count - 1) * 0.5f - static_cast<float>(index)) * SIZE);
    _posInterp.Interpolate(from, to, time, [this](Vec2 pos) { GetTransform().SetLocalPosition(pos); });
}

// Icon and text share the top's order, above the plate: at 10 the bottom gets 10, the middle 11
// and the rest 12.
void CardLockPart::SetSortingOrder(int sortingOrder) {
    _bottom->SetSortingOrder(sortingOrder);
    _middle->SetSortingOrder(sortingOrder + 1);
    _top->SetSortingOrder(sortingOrder + 2);
    _icon->SetSortingOrder(sortingOrder + 2);
    _text->SetSortingOrder(sortingOrder + 2);
}

void CardLockPart::PlayCreation(float time) {
    // Set at once, so the plate is not seen at full size before the first step.
    GetTransform().SetLocalScale(0);
    _scaleInterp.Interpolate(0.0f, 1.0f, time, [this](float scale) { GetTransform().SetLocalScale(scale); });
}

void CardLockPart::Destroy(float time) {
    // Shrinks from the present scale, which may be below 1 if the plate was still growing. The
    // object is destroyed only when the shrinking is done.
    _scaleInterp.Interpolate(
        GetTransform().LocalScale().x, 0.0f, time, [this](float scale) { GetTransform().SetLocalScale(scale); },
        [this] { Object().Destroy(); });
}

Vec2 CardLockPart::Pos() const {
    return GetTransform().Position();
}

Color CardLockPart::Col() const {
    // Any of the five would do, since SetCol paints them all, hidden ones included.
    return _top->GetColor();
}

void CardLockPart::SetCol(Color color) {
    for (SpriteRenderer* sprite : Sprites()) {
        sprite->SetColor(color);
    }
}

std::vector<SpriteRenderer*> CardLockPart::Sprites() const {
    // Each reference is dereferenced here, so all five must be set; Describe marks them as
    // required.
    return {&*_top, &*_middle, &*_bottom, &*_icon, &*_text};
}

}  // namespace ottra::game::view
