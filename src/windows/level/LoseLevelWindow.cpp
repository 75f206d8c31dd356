/*
 * Shows what a lost level earned as numbers that count up, then offers replay or leaving. Create
 * returns the popup at once, Init starts the Tally routine when the window opens, and Tally hands
 * over to DoubleTheTotal if credits are doubled. The buttons only report through the callback; the
 * popup stays until its holder calls Close, and Show and Hide change its opacity in between.
 */
#include "windows/level/LoseLevelWindow.h"

#include <string>

#include "engine/draw/Image.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "windows/Popup.h"
#include "windows/level/ResultTally.h"

namespace ottra::windows {
void LoseLevelWindow::Describe(Schema<LoseLevelWindow>& schema) {
    schema.Required("selfCanvasGroup", &LoseLevelWindow::_selfCanvasGroup);
    schema.Required("creditsCount", &LoseLevelWindow::_creditsCount);
    schema.Required("levelClearedCount", &LoseLevelWindow::_levelClearedCount);
    schema.Required("pearlsCount", &LoseLevelWindow::_pearlsCount);
    schema.Required("totalCount", &LoseLevelWindow::_totalCount);
    schema.Required("x2", &LoseLevelWindow::_x2);
    schema.Required("pearls", &LoseLevelWindow::_pearls);
    schema.Handler("OnRepeatClick", &LoseLevelWindow::OnRepeatClick);
    schema.Handler("OnCancelClick", &LoseLevelWindow::OnCancelClick);
}

// The returned reference is valid before Init has run, so until the window opens the labels still
// hold the layout's text.
Ref<ILoseLevelWindow> LoseLevelWindow::Create(int creditsCount, int levelClearedCount, std::optional<int> pearlsCount,
                                              bool isDoubleCredits, std::function<void(eResult)> clbk) {
    return OpenPopup<LoseLevelWindow>("LoseLevelWindow", &LoseLevelWindow::Init, creditsCount, levelClearedCount,
                                      pearlsCount, isDoubleCredits, std::move(clbk));
}

void LoseLevelWindow::Close() {
    CloseOwnWindow(*this);
}

void LoseLevelWindow::Show() {
    _selfCanvasGroup->SetAlpha(1);
}

void LoseLevelWindow::Hide() {
    _selfCanvasGroup->SetAlpha(0);
}

void LoseLevelWindow::Init(int creditsCount, int levelClearedCount, std::optional<int> pearlsCount,
                           bool isDoubleCredits, std::function<void(eResult)> clbk) {
    // Stored before the routine starts, so the buttons can answer while the numbers are still
    // counting.
    _clbk = std::move(clbk);
    StartRoutine(Tally(creditsCount, levelClearedCount, pearlsCount, isDoubleCredits));
}

Routine LoseLevelWindow::Tally(int creditsCount, int levelClearedCount, std::optional<int> pearlsCount,
                               bool isDoubleCredits) {
    // An absent count hides the pearl group, whereas a count of 0 still shows it.
    _pearls->SetActive(pearlsCount.has_value());
    _creditsCount->SetText(std::to_string(creditsCount));
    _levelClearedCount->SetText("0");
    _totalCount->SetText("0");
    // Has to come before the badge is animated below, since it switches the badge on and makes it
    // transparent.
    PrepareBadge(_x2, isDoubleCredits);

    // Not awaited, so this count runs alongside the pearls and the total. All take
    // TALLY_COUNT_TIME, which is why waiting for the total alone is enough.
    CountUp(*this, _creditsCount, 0, static_cast<float>(creditsCount), TALLY_COUNT_TIME);
    if (pearlsCount) {
        CountUp(*this, _pearlsCount, 0, static_cast<float>(*pearlsCount), TALLY_COUNT_TIME);
    }
    const int total = creditsCount + levelClearedCount;
    co_await CountUp(*this, _totalCount, 0, static_cast<float>(total), TALLY_COUNT_TIME);

    if (isDoubleCredits) {
        // Starts only after the first count has ended, or two motions would write to the total
        // label at once. With 120 credits and 0 for clearing, the label runs to 120 and then on to
        // 240.
        co_await DoubleTheTotal(this, _x2, _totalCount, total);
    }
}

void LoseLevelWindow::OnRepeatClick() {
    Answer(eResult::REPLAY);
}

void LoseLevelWindow::OnCancelClick() {
    Answer(eResult::CLOSE);
}

void LoseLevelWindow::Answer(eResult result) const {
    // An empty callback is allowed and makes the click do nothing.
    if (_clbk) {
        _clbk(result);
    }
}

}  // namespace ottra::windows
