/*
 * Shared display for a button that is either free a number of times or has a cost. ShowPrice picks
 * one of the two parts, SetButtonActive handles availability, and ShowState does both, so an
 * unavailable button still shows its price. Empty links are skipped.
 */
#include "game/view/hud/PricedButton.h"

#include <string>

#include "base/Assert.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/buttons/QMButton.h"
#include "ui/strings/NumberFormat.h"

namespace ottra::game {

void PricedButton::Describe(Schema<PricedButton>& schema) {
    schema.Field("textFree", &PricedButton::_textFree);
    schema.Field("textCost", &PricedButton::_textCost);
    schema.Field("free", &PricedButton::_free);
    schema.Field("cost", &PricedButton::_cost);
    schema.Field("button", &PricedButton::_button);
}

void PricedButton::CheckReferences() const {
    Assert::Check(_textFree && _textCost && _free && _cost && _button, "");
}

void PricedButton::ShowPrice(int freeCount, int cost) const {
    // One free use left is enough to hide the cost; at zero or below the cost appears.
    const bool isFree = freeCount >= 1;
    if (_free) {
        _free->Object().SetActive(isFree);
    }
    if (_cost) {
        _cost->Object().SetActive(!isFree);
    }
    if (isFree && _textFree) {
        _textFree->SetText(std::to_string(freeCount));
    }
    if (!isFree && _textCost) {
        _textCost->SetText(BigNumberFormatter::Format(cost));
    }
}

void PricedButton::SetButtonActive(bool isActive) const {
    if (_button) {
        _button->SetActive(isActive);
    }
}

void PricedButton::ShowState(bool isAvailable, int freeCount, int cost) const {
    SetButtonActive(isAvailable);
    ShowPrice(freeCount, cost);
}

void PricedButton::Fade(const Ref<CanvasGroup>& group, bool isShown) {
    if (group) {
        // Fades from the group's present alpha, so reversing halfway does not jump.
        _interp.Interpolate(group->Alpha(), isShown ? 1.0f : 0.0f, FADE_TIME,
                            [group](float alpha) { group->SetAlpha(alpha); });
    }
}

}  // namespace ottra::game
