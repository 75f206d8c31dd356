/*
 * Lets the player choose which of two saved states of the game to go on with. One window sets the
 * device's progress against the cloud's and answers at the first tap. The other sets a past level
 * against the current one and asks again through a confirming popup before it answers. None of
 * them changes any progress: the choice only reaches the caller through the callback.
 */
#include "windows/system/ProgressWindows.h"

#include <string>

#include "base/Text.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/strings/NumberFormat.h"
#include "ui/strings/StringManager.h"
#include "windows/Popup.h"

namespace ottra::windows {
namespace {

// Fills one side's text in two passes, the level as plain digits and the coins through the number
// formatter. Both sides use it, so their string entries must carry the same marks, "[lvl]" and
// "[n]".
std::string SideText(std::string_view id, int level, int coins) {
    const std::string text = ReplaceAll(GetString(id), "[lvl]", std::to_string(level));
    return ReplaceAll(text, "[n]", BigNumberFormatter::Format(coins));
}

}  // namespace

void SyncGameWindow::Describe(Schema<SyncGameWindow>& schema) {
    schema.Required("deviceLabel", &SyncGameWindow::_deviceLabel);
    schema.Required("cloudLabel", &SyncGameWindow::_cloudLabel);
    schema.Handler("OnUseDeviceClick", &SyncGameWindow::OnUseDeviceClick);
    schema.Handler("OnUseCloudClick", &SyncGameWindow::OnUseCloudClick);
}

void SyncGameWindow::Create(sIn inData, std::function<void(eResult)> clbk) {
    OpenPopup<SyncGameWindow>("SyncGameWindow", &SyncGameWindow::Init, inData, std::move(clbk));
}

void SyncGameWindow::Init(sIn inData, std::function<void(eResult)> clbk) {
    _clbk = std::move(clbk);
    _deviceLabel->SetText(SideText("WND_SGW_DEVICE_TEXT", inData.DeviceLevel, inData.DeviceCoins));
    _cloudLabel->SetText(SideText("WND_SGW_CLOUD_TEXT", inData.CloudLevel, inData.CloudCoins));
}

void SyncGameWindow::OnUseDeviceClick() {
    CloseAndAnswer(*this, _clbk, eResult::USE_DEVICE);
}

void SyncGameWindow::OnUseCloudClick() {
    CloseAndAnswer(*this, _clbk, eResult::USE_CLOUD);
}

void RestoreProgressWindow::Describe(Schema<RestoreProgressWindow>& schema) {
    schema.Required("pastLevel", &RestoreProgressWindow::_pastLevel);
    schema.Required("currentLevel", &RestoreProgressWindow::_currentLevel);
    schema.Handler("OnPastClick", &RestoreProgressWindow::OnPastClick);
    schema.Handler("OnCurrentClick", &RestoreProgressWindow::OnCurrentClick);
}

void RestoreProgressWindow::Create(int pastLevel, int currentLevel, std::function<void(eResult)> clbk) {
    OpenPopup<RestoreProgressWindow>("RestoreProgressWindow", &RestoreProgressWindow::Init, pastLevel, currentLevel,
                                     std::move(clbk));
}

void RestoreProgressWindow::Init(int pastLevel, int currentLevel, std::function<void(eResult)> clbk) {
    _clbk = std::move(clbk);
    // Kept beside the labels because Confirm needs the numbers again when a button is tapped.
    _pastLevelIn = pastLevel;
    _currentLevelIn = currentLevel;
    _pastLevel->SetText(ReplaceAll(GetString("WND_RPW_PAST"), "[x]", std::to_string(pastLevel)));
    _currentLevel->SetText(ReplaceAll(GetString("WND_RPW_CURRENT"), "[x]", std::to_string(currentLevel)));
}

void RestoreProgressWindow::OnPastClick() {
    Confirm(false, eResult::PAST);
}

void RestoreProgressWindow::OnCurrentClick() {
    Confirm(true, eResult::CURRENT);
}

// Opens the second question on top and leaves this window open beneath it. On YES this window
// closes with the result chosen earlier; on any other answer it stays, so the player can pick
// again. Mind the order of the levels: the confirming popup takes the current one first, while
// this window's own Create takes the past one first, and as both are int a swap would still
// compile.
void RestoreProgressWindow::Confirm(bool useCurrentProgress, eResult result) {
    ConfirmProgressWindow::Create(useCurrentProgress, _currentLevelIn, _pastLevelIn,
                                  Guard([this, result](ConfirmProgressWindow::eResult answer) {
                                      if (answer != ConfirmProgressWindow::eResult::YES) {
                                          return;
                                      }
                                      CloseAndAnswer(*this, _clbk, result);
                                  }));
}

void ConfirmProgressWindow::Describe(Schema<ConfirmProgressWindow>& schema) {
    schema.Required("text", &ConfirmProgressWindow::_text);
    schema.Handler("OnYesClick", &ConfirmProgressWindow::OnYesClick);
    schema.Handler("OnNoClick", &ConfirmProgressWindow::OnNoClick);
}

void ConfirmProgressWindow::Create(bool useCurrentProgress, int currentLevel, int pastLevel,
                                   std::function<void(eResult)> clbk) {
    OpenPopup<ConfirmProgressWindow>("ConfirmProgressWindow", &ConfirmProgressWindow::Init, useCurrentProgress,
                                     currentLevel, pastLevel, std::move(clbk));
}

// The choice picks the sentence, but the marks mean the same in both: "[x]" is the past level and
// "[y]" the current one. With past 40 and current 12, "[x]" becomes 40 and "[y]" 12 whichever side
// was chosen.
void ConfirmProgressWindow::Init(bool useCurrentProgress, int currentLevel, int pastLevel,
                                 std::function<void(eResult)> clbk) {
    _clbk = std::move(clbk);
    std::string text = GetString(useCurrentProgress ? "WND_CPW_TEXT_CURRENT" : "WND_CPW_TEXT_PAST");
    text = ReplaceAll(text, "[x]", std::to_string(pastLevel));
    _text->SetText(ReplaceAll(text, "[y]", std::to_string(currentLevel)));
}

void ConfirmProgressWindow::OnYesClick() {
    CloseAndAnswer(*this, _clbk, eResult::YES);
}

// NO is passed on like YES, and it is the window that asked which decides to do nothing with it.
void ConfirmProgressWindow::OnNoClick() {
    CloseAndAnswer(*this, _clbk, eResult::NO);
}

}  // namespace ottra::windows
