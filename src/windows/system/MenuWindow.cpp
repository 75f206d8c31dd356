/*
 * Opens the menu popup, keeps the caller's callback and passes it the result that belongs to the
 * tapped button. The three click handlers differ only in that result; nothing here acts on the
 * choice, so a new button needs a handler and a result of its own.
 */
#include "windows/system/MenuWindow.h"

#include "engine/schema/Schema.h"
#include "windows/Popup.h"

namespace ottra::windows {

void MenuWindow::Describe(Schema<MenuWindow>& schema) {
    schema.Handler("OnSettingsClick", &MenuWindow::OnSettingsClick);
    schema.Handler("OnShopClick", &MenuWindow::OnShopClick);
    schema.Handler("OnExitClick", &MenuWindow::OnExitClick);
}

void MenuWindow::Create(std::function<void(eResult)> clbk) {
    OpenPopup<MenuWindow>("MenuWindow", &MenuWindow::Init, std::move(clbk));
}

void MenuWindow::Init(std::function<void(eResult)> clbk) {
    _clbk = std::move(clbk);
}

void MenuWindow::OnSettingsClick() {
    CloseAndAnswer(*this, _clbk, eResult::SETTINGS);
}

void MenuWindow::OnShopClick() {
    CloseAndAnswer(*this, _clbk, eResult::SHOP);
}

void MenuWindow::OnExitClick() {
    CloseAndAnswer(*this, _clbk, eResult::EXIT);
}

}  // namespace ottra::windows
