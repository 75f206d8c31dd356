/*
 * Four popups of a running level that put a choice or a hint to the player and hand the answer to
 * a callback. Each follows one path: Create opens the layout, Init stores the callback once the
 * window stack opens the popup, and a click handler closes the window and then answers. The popups
 * do not act on the answer themselves; that is left to whoever called Create.
 */
#include "windows/level/LevelMenuWindow.h"

#include <string>

#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "windows/Popup.h"
#include "windows/ShopAccess.h"
#include "windows/system/SettingsWindow.h"

namespace ottra::windows {

void LevelMenuWindow::Describe(Schema<LevelMenuWindow>& schema) {
    // Declared with Field and not Required, as a layout may lack this button; Init therefore tests
    // the reference before using it.
    schema.Field("cheatsBtn", &LevelMenuWindow::_cheatsBtn);
    schema.Handler("OnCloseClick", &LevelMenuWindow::OnCloseClick);
    schema.Handler("OnExitClick", &LevelMenuWindow::OnExitClick);
    schema.Handler("OnSettingsClick", &LevelMenuWindow::OnSettingsClick);
    schema.Handler("OnShopClick", &LevelMenuWindow::OnShopClick);
}

void LevelMenuWindow::Create(std::function<void(eResult)> clbk) {
    OpenPopup<LevelMenuWindow>("LevelMenuWindow", &LevelMenuWindow::Init, std::move(clbk));
}

void LevelMenuWindow::Init(std::function<void(eResult)> clbk) {
    _clbk = std::move(clbk);
    if (_cheatsBtn) {
        // Hidden on every opening, whatever state the layout gave it.
        _cheatsBtn->SetActive(false);
    }
}

void LevelMenuWindow::OnCloseClick() {
    CloseAndAnswer(*this, _clbk, eResult::CLOSE);
}

// No question is asked here: the menu closes and reports EXIT, so a confirmation such as
// QuitLevelWindow has to be opened by the listener.
void LevelMenuWindow::OnExitClick() {
    CloseAndAnswer(*this, _clbk, eResult::EXIT);
}

void LevelMenuWindow::OnSettingsClick() {
    // The menu neither closes nor answers, so it is still there when the settings go away. The
    // empty lambda drops the result of the settings, which the menu has no use for.
    SettingsWindow::Create([](SettingsWindow::eResult) {});
}

void LevelMenuWindow::OnShopClick() {
    // As with the settings, the menu stays open and its callback is not called.
    OpenCoinShop();
}

void QuitLevelWindow::Describe(Schema<QuitLevelWindow>& schema) {
    schema.Handler("OnYesClick", &QuitLevelWindow::OnYesClick);
    schema.Handler("OnNoClick", &QuitLevelWindow::OnNoClick);
}

void QuitLevelWindow::Create(std::function<void(eResult)> clbk) {
    OpenPopup<QuitLevelWindow>("QuitLevelWindow", &QuitLevelWindow::Init, std::move(clbk));
}

void QuitLevelWindow::Init(std::function<void(eResult)> clbk) {
    _clbk = std::move(clbk);
}

// The window is asked to close before the callback runs, so the listener may open another popup
// straight from its answer.
void QuitLevelWindow::OnYesClick() {
    CloseAndAnswer(*this, _clbk, eResult::YES);
}

void QuitLevelWindow::OnNoClick() {
    CloseAndAnswer(*this, _clbk, eResult::NO);
}

void ConfirmEndLevelWindow::Describe(Schema<ConfirmEndLevelWindow>& schema) {
    schema.Required("pearlValue", &ConfirmEndLevelWindow::_pearlValue);
    schema.Handler("OnYesClick", &ConfirmEndLevelWindow::OnYesClick);
    schema.Handler("OnNoClick", &ConfirmEndLevelWindow::OnNoClick);
}

// The amount is only displayed. It does not come back with the answer, so the caller must keep it
// for a YES.
void ConfirmEndLevelWindow::Create(int pearlAmount, std::function<void(eResult)> clbk) {
    OpenPopup<ConfirmEndLevelWindow>("ConfirmEndLevelWindow", &ConfirmEndLevelWindow::Init, pearlAmount,
                                     std::move(clbk));
}

void ConfirmEndLevelWindow::Init(int pearlAmount, std::function<void(eResult)> clbk) {
    _clbk = std::move(clbk);
    _pearlValue->SetText(std::to_string(pearlAmount));
}

void ConfirmEndLevelWindow::OnYesClick() {
    CloseAndAnswer(*this, _clbk, eResult::YES);
}

void ConfirmEndLevelWindow::OnNoClick() {
    CloseAndAnswer(*this, _clbk, eResult::NO);
}

void BombBlowHintWindow::Describe(Schema<BombBlowHintWindow>& schema) {
    schema.Handler("OnExitClick", &BombBlowHintWindow::OnExitClick);
}

// There is nothing to choose, so the callback takes no result and merely tells that the hint was
// dismissed.
void BombBlowHintWindow::Create(std::function<void()> clbk) {
    OpenPopup<BombBlowHintWindow>("BombBlowHintWindow", &BombBlowHintWindow::Init, std::move(clbk));
}

void BombBlowHintWindow::Init(std::function<void()> clbk) {
    _clbk = std::move(clbk);
}

void BombBlowHintWindow::OnExitClick() {
    CloseAndAnswer(*this, _clbk);
}

}  // namespace ottra::windows
