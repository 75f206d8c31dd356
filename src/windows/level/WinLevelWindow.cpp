/*
 * Fills and animates the popup shown after a won level, then reports the player's choice through a
 * callback. Create opens it and forwards its arguments to Init, which picks the button layout,
 * sets up sharing and starts the Tally routine. Tally runs the counts side by side and waits only
 * for the total, so that doubling starts from a finished sum. The share choice lives in _hasShare:
 * Init seeds it, the toggle changes it and only the Next button reports it.
 */
#include "windows/level/WinLevelWindow.h"

#include <algorithm>
#include <string>

#include "core/DI.h"
#include "engine/draw/Image.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "social/ISocialManagers.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "windows/Popup.h"
#include "windows/level/ResultTally.h"

namespace ottra::windows {
namespace {

constexpr float VIP_DELAY = 1;  ///< Seconds before the subscription's pearls land.
// The shrink and the fade both last this long, so they end together.
constexpr float VIP_TIME = 0.25f;
// The label starts at three times its size and shrinks to 1.
constexpr float VIP_START_SCALE = 3;

}  // namespace

// Init, Tally and Show use these members without null checks, so they rely on each one being
// bound.
void WinLevelWindow::Describe(Schema<WinLevelWindow>& schema) {
    schema.Required("selfCanvasGroup", &WinLevelWindow::_selfCanvasGroup);
    schema.Required("stars", &WinLevelWindow::_stars);
    schema.Required("creditsCount", &WinLevelWindow::_creditsCount);
    schema.Required("levelClearedCount", &WinLevelWindow::_levelClearedCount);
    schema.Required("pearlsCount", &WinLevelWindow::_pearlsCount);
    schema.Required("vipPearlsCount", &WinLevelWindow::_vipPearlsCount);
    schema.Required("totalCount", &WinLevelWindow::_totalCount);
    schema.Required("pearls", &WinLevelWindow::_pearls);
    schema.Required("twoButtons", &WinLevelWindow::_twoButtons);
    schema.Required("oneButton", &WinLevelWindow::_oneButton);
    schema.Required("x2", &WinLevelWindow::_x2);
    schema.Required("toggle", &WinLevelWindow::_toggle);
    schema.Required("sharePanel", &WinLevelWindow::_sharePanel);
    schema.Handler("OnReplayClick", &WinLevelWindow::OnReplayClick);
    schema.Handler("OnNextClick", &WinLevelWindow::OnNextClick);
    schema.Handler("OnCloseClick", &WinLevelWindow::OnCloseClick);
    schema.Handler("OnShareToggle", &WinLevelWindow::OnShareToggle);
}

// The arguments reach Init by position, so the two parameter lists must stay in the same order.
Ref<IWinLevelWindow> WinLevelWindow::Create(bool isTwoButtons, int creditsCount, int levelClearedCount, int starsCount,
                                            sPearls pearls, bool isDoubleCredits, dOnClose clbk) {
    return OpenPopup<WinLevelWindow>("WinLevelWindow", &WinLevelWindow::Init, isTwoButtons, creditsCount,
                                     levelClearedCount, starsCount, pearls, isDoubleCredits, std::move(clbk));
}

void WinLevelWindow::Close() {
    CloseOwnWindow(*this);
}

// Show and Hide change only the alpha; the object stays active and keeps its state, such as the
// share choice.
void WinLevelWindow::Show() {
    _selfCanvasGroup->SetAlpha(1);
}

void WinLevelWindow::Hide() {
    _selfCanvasGroup->SetAlpha(0);
}

void WinLevelWindow::Init(bool isTwoButtons, int creditsCount, int levelClearedCount, int starsCount, sPearls pearls,
                          bool isDoubleCredits, dOnClose clbk) {
    _clbk = std::move(clbk);
    _twoButtons->SetActive(isTwoButtons);
    _oneButton->SetActive(!isTwoButtons);
    const Ref<managers::IShareManager> share = DI::Get<managers::IShareManager>();
    // Without the second button, the manager or its consent, _hasShare keeps its default of false,
    // so Next reports no share.
    const bool isShareOffered = isTwoButtons && share && share->IsShareAvailable();
    _sharePanel->SetActive(isShareOffered);
    if (isShareOffered) {
        // The flag is seeded along with the toggle because Next reports it even if the player
        // never touches the toggle.
        _hasShare = share->ShareLevelEnd();
        _toggle->SetActive(_hasShare, true);
    }
    StartRoutine(Tally(creditsCount, levelClearedCount, starsCount, pearls, isDoubleCredits));
}

// Credits stand in full at once, while the bonus, pearls and total count up from 0. With 300
// credits and a bonus of 200 the total reaches 500, and double credits then take it to 1000.
Routine WinLevelWindow::Tally(int creditsCount, int levelClearedCount, int starsCount, sPearls pearls,
                              bool isDoubleCredits) {
    // The test is for a value, not for more than zero: a count of 0 still shows the group.
    _pearls->SetActive(pearls.count.has_value());
    _creditsCount->SetText(std::to_string(creditsCount));
    _levelClearedCount->SetText("0");
    _totalCount->SetText("0");
    _vipPearlsCount->SetAlpha(0);
    PrepareBadge(_x2, isDoubleCredits);

    CountUp(*this, _levelClearedCount, 0, static_cast<float>(levelClearedCount), TALLY_COUNT_TIME);
    if (pearls.count) {
        CountUp(*this, _pearlsCount, 0, static_cast<float>(*pearls.count), TALLY_COUNT_TIME);
        if (pearls.isVip) {
            // Started as a routine of its own, because awaiting its one-second delay here would
            // hold back the stars and the total.
            StartRoutine(VipPearls(VIP_TIME));
        }
    }
    ColourEarnedStars(_stars, starsCount);
    const int total = creditsCount + levelClearedCount;
    co_await CountUp(*this, _totalCount, 0, static_cast<float>(total), TALLY_COUNT_TIME);

    if (isDoubleCredits) {
        co_await DoubleTheTotal(this, _x2, _totalCount, total);
    }
}

// Begins a second after the tally starts, when the half-second pearl count is over, and ends at
// about 1.25 seconds.
Routine WinLevelWindow::VipPearls(float time) {
    co_await Seconds{VIP_DELAY};
    // The lambdas capture this local handle by value, so they do not reach through the window on
    // each step.
    const Ref<Label> label = _vipPearlsCount;
    CoroutineInterpolator::InterpolateUnmanaged<float>(
        this, VIP_START_SCALE, 1, time, [label](float scale) { label->GetTransform().SetLocalScale(scale); });
    CoroutineInterpolator::InterpolateUnmanaged<float>(this, 0, 1, time,
                                                       [label](float alpha) { label->SetAlpha(alpha); });
}

void WinLevelWindow::OnReplayClick() {
    Answer(eResult::REPLAY, false);
}

void WinLevelWindow::OnNextClick() {
    Answer(eResult::NEXT, _hasShare);
}

// Closing counts as going on to the next level, but never shares, whatever the toggle says.
void WinLevelWindow::OnCloseClick() {
    Answer(eResult::NEXT, false);
}

// The flag is set before the manager is looked up, so the answer follows the toggle even when
// there is no manager.
void WinLevelWindow::OnShareToggle(bool isOn) {
    _hasShare = isOn;
    if (const Ref<managers::IShareManager> share = DI::Get<managers::IShareManager>()) {
        share->SetShareLevelEnd(isOn);
    }
}

// Calling an empty std::function throws, so a popup opened without a callback just ignores the
// press.
void WinLevelWindow::Answer(eResult result, bool hasShare) {
    if (_clbk) {
        _clbk(result, hasShare);
    }
}

}  // namespace ottra::windows
