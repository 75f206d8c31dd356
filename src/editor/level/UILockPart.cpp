/*
 * Offers the possible lock parts in a dropdown and ties the choice to one position in a card's
 * lock. Init fills the options from Parts() in order, so a dropdown entry and an index into
 * Parts() are the same number. UpdatePart uses this to turn the lock's part into an entry, and
 * OnValueChangedLock to turn an entry back into a part. Create clones the template and runs Init
 * on the copy, which sets its card, position and options.
 */
#include "editor/level/UILockPart.h"

#include <algorithm>

#include "base/Assert.h"
#include "base/EnumNames.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"

namespace ottra::editor::level {

void UILockPart::Describe(Schema<UILockPart>& schema) {
    schema.Embed(&UILockPart::_symbols);
    schema.Required("dropdown", &UILockPart::_dropdown);
    schema.Handler("OnValueChangedLock", &UILockPart::OnValueChangedLock);
    schema.Handler("OnClickRemoveBtn", &UILockPart::OnClickRemoveBtn);
}

Ref<UILockPart> UILockPart::Create(SceneObject& parent, CardPtr card, int index) const {
    const Ref<UILockPart> copy = Clone(*this, &parent);
    copy->Object().SetActive(true);
    copy->Init(std::move(card), index);
    return copy;
}

void UILockPart::Init(CardPtr card, int index) {
    _card = std::move(card);
    _index = index;
    std::vector<DropdownOption> options;
    for (const model::ILockPart& part : Parts()) {
        options.push_back(GetOptionFromPart(part));
    }
    _dropdown->SetOptions(std::move(options));
}

float UILockPart::Height() const {
    return GetTransform().Size().y;
}

void UILockPart::UpdatePart(CardPtr card) {
    _card = std::move(card);
    const auto& parts = _card->Lock().Parts();
    // The row keeps its index while the lock can shrink; a position past the end leaves the
    // dropdown as it was.
    if (_index < 0 || _index >= std::ssize(parts)) {
        return;
    }
    const auto found =
        std::ranges::find_if(Parts(), [&](const model::ILockPart& one) { return CompareParts(one, parts[_index]); });
    // The distance from the start is the entry: a match on the third part selects entry 2.
    _dropdown->SetValue(found != Parts().end() ? static_cast<int>(found - Parts().begin()) : 0);
}

void UILockPart::Destroy() {
    Object().Destroy();
}

void UILockPart::OnValueChangedLock(int entry) {
    if (_card && entry >= 0 && entry < std::ssize(Parts())) {
        _card->Lock().UpdatePart(_index, Parts()[entry]);
    }
}

void UILockPart::OnClickRemoveBtn() {
    if (_card) {
        _card->Lock().RemovePart(_index);
    }
}

bool UILockPart::CompareParts(const model::ILockPart& a, const model::ILockPart& b) {
    if (a.LockType() != b.LockType()) {
        return false;
    }
    // Both types are equal here, so checking one is enough. Values from _END up are not lock types
    // and never compare equal.
    if (a.LockType() >= model::eLockType::_END) {
        Assert::Check(false, "Not found case label {}", ToString(a.LockType()));
        return false;
    }
    return a == b;
}

DropdownOption UILockPart::GetOptionFromPart(const model::ILockPart& part) const {
    if (const auto* face = part.To<model::LockPartFace>()) {
        return {.text = game::view::LockFaceName(face->Face()), .picture = nullptr};
    }
    if (SpritePtr symbol = _symbols.For(part)) {
        return {.text = "", .picture = std::move(symbol)};
    }
    // Reached by a part that is neither a face nor has a symbol. An option is still returned, so
    // that the later entries stay aligned with Parts().
    Assert::Check(false, "Not found case label for {}", ToString(part.LockType()));
    return {.text = "Error", .picture = nullptr};
}

}  // namespace ottra::editor::level
