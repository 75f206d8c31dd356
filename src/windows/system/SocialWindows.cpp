/*
 * Implements the two popups around connecting the social account, one that offers coins for it and
 * one that reports success. In both, Create passes the callback on to Init, which keeps it until a
 * button handler closes the popup and answers. Neither popup logs in or grants coins itself.
 */
#include "windows/system/SocialWindows.h"

#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/strings/NumberFormat.h"
#include "windows/Popup.h"

namespace ottra::windows {

void FacebookConnectWindow::Describe(Schema<FacebookConnectWindow>& schema) {
    schema.Required("coinsAmountText", &FacebookConnectWindow::_coinsAmountText);
    schema.Handler("OnConnectClick", &FacebookConnectWindow::OnConnectClick);
    schema.Handler("OnCancelClick", &FacebookConnectWindow::OnCancelClick);
}

void FacebookConnectWindow::Create(std::function<void(eResult)> clbk) {
    OpenPopup<FacebookConnectWindow>("FacebookConnectWindow", &FacebookConnectWindow::Init, std::move(clbk));
}

void FacebookConnectWindow::Init(std::function<void(eResult)> clbk) {
    _clbk = std::move(clbk);
    // Without a configuration the label keeps its own text, and the offer still works.
    if (_config) {
        _coinsAmountText->SetText(BigNumberFormatter::Format(_config->Global().FacebookConnectReward()));
    }
}

// Reports only that the player agreed; SettingsWindow starts the login when it receives this
// answer.
void FacebookConnectWindow::OnConnectClick() {
    CloseAndAnswer(*this, _clbk, eResult::CONNECT);
}

void FacebookConnectWindow::OnCancelClick() {
    CloseAndAnswer(*this, _clbk, eResult::CANCEL);
}

void SuccessFBLoginWindow::Describe(Schema<SuccessFBLoginWindow>& schema) {
    schema.Handler("OnOkClick", &SuccessFBLoginWindow::OnOkClick);
}

void SuccessFBLoginWindow::Create(std::function<void(eResult)> clbk) {
    OpenPopup<SuccessFBLoginWindow>("SuccessFBLoginWindow", &SuccessFBLoginWindow::Init, std::move(clbk));
}

// The callback may be empty, as it is when SettingsWindow opens this popup.
void SuccessFBLoginWindow::Init(std::function<void(eResult)> clbk) {
    _clbk = std::move(clbk);
}

void SuccessFBLoginWindow::OnOkClick() {
    CloseAndAnswer(*this, _clbk, eResult::CLOSE);
}

}  // namespace ottra::windows
