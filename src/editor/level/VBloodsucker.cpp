/*
 * Shows one attachment of a card and writes typed values back as a whole new attachment. The
 * UpdateBloodsucker that takes a card and an index binds the editor and calls the kind's
 * UpdateView, which can read the entry through Attached(). An input handler parses the text and
 * calls the other UpdateBloodsucker, which replaces the entry at the same index.
 */
#include "editor/level/VBloodsucker.h"

#include "editor/level/TextFields.h"
#include "engine/schema/Schema.h"
#include "engine/widgets/TextInput.h"

namespace ottra::editor::level {

void VBloodsucker::Describe(Schema<VBloodsucker>& schema) {
    schema.Handler("OnClickRemoveBtn", &VBloodsucker::OnClickRemoveBtn);
}

void VBloodsucker::UpdateBloodsucker(CardPtr card, int index) {
    _card = std::move(card);
    _index = index;
    Object().SetActive(_card != nullptr);
    // UpdateView must not run without a card, because Attached() dereferences _card unchecked.
    if (_card) {
        UpdateView();
    }
}

void VBloodsucker::OnClickRemoveBtn() {
    if (_card) {
        _card->RemoveBloodsucker(_index);
    }
}

void VBloodsucker::UpdateBloodsucker(ottra::level::IBloodsucker bloodsucker) {
    if (_card) {
        _card->UpdateBloodsucker(_index, bloodsucker);
    }
}

// Needs a card. Gives null when the index is outside the list, such as index 2 with two
// attachments. Use the pointer at once and do not keep it, since a change to the list can
// invalidate it.
const ottra::level::IBloodsucker* VBloodsucker::Attached() const {
    const auto& attached = _card->Bloodsuckers();
    return _index >= 0 && _index < std::ssize(attached) ? &attached[_index] : nullptr;
}

void VBloodsuckerBomb::Describe(Schema<VBloodsuckerBomb>& schema) {
    schema.Inherit<VBloodsucker>();
    schema.Required("steps", &VBloodsuckerBomb::_steps);
    schema.Handler("OnValueChangedCount", &VBloodsuckerBomb::OnValueChangedCount);
}

void VBloodsuckerBomb::UpdateView() {
    const ottra::level::IBloodsucker* attached = Attached();
    // Null for a missing entry and also for one of another kind; the input then keeps its text.
    if (const auto* bomb = attached ? attached->To<ottra::level::BloodsuckerBomb>() : nullptr) {
        _steps->SetText(fields::Show(bomb->StepsCount));
    }
}

void VBloodsuckerBomb::OnValueChangedCount(const std::string& text) {
    if (!_card) {
        return;
    }
    // Text that is not a whole number leaves the card unchanged, and redrawing from the card
    // brings the stored value back into the input.
    if (const std::optional<int> steps = fields::ParseInt(text)) {
        UpdateBloodsucker(ottra::level::BloodsuckerBomb{.StepsCount = *steps});
    } else {
        UpdateView();
    }
}

void VBloodsuckerCatClew::Describe(Schema<VBloodsuckerCatClew>& schema) {
    schema.Inherit<VBloodsucker>();
    schema.Required("catId", &VBloodsuckerCatClew::_catId);
    schema.Handler("OnValueChangedCount", &VBloodsuckerCatClew::OnValueChangedCount);
}

void VBloodsuckerCatClew::UpdateView() {
    const ottra::level::IBloodsucker* attached = Attached();
    if (const auto* clew = attached ? attached->To<ottra::level::BloodsuckerCatClew>() : nullptr) {
        _catId->SetText(fields::Show(clew->CatId));
    }
}

void VBloodsuckerCatClew::OnValueChangedCount(const std::string& text) {
    if (!_card) {
        return;
    }
    // Follows the same rule as the bomb's steps: a failed parse restores the stored number.
    if (const std::optional<int> catId = fields::ParseInt(text)) {
        UpdateBloodsucker(ottra::level::BloodsuckerCatClew{.CatId = *catId});
    } else {
        UpdateView();
    }
}

void VBloodsuckerLeaves::Describe(Schema<VBloodsuckerLeaves>& schema) {
    schema.Inherit<VBloodsucker>();
}

}  // namespace ottra::editor::level
