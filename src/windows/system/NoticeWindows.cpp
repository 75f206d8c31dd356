/*
 * Holds five small popups that tell the player something and wait for a tap. Each opens through
 * its Create, which passes the arguments on to Init, where the texts are filled in and the
 * callback is kept for the button. They differ in what the button does: some close and answer, the
 * error message only answers, and the quit prompt ends the program without any callback.
 */
#include "windows/system/NoticeWindows.h"

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/sound/SoundCutter.h"
#include "ui/strings/NumberFormat.h"
#include "windows/Popup.h"

namespace ottra::windows {

void ThanksForUpdateWindow::Describe(Schema<ThanksForUpdateWindow>& schema) {
    schema.Required("logText", &ThanksForUpdateWindow::_logText);
    schema.Required("rewardText", &ThanksForUpdateWindow::_rewardText);
    schema.Required("goldImg", &ThanksForUpdateWindow::_goldImg);
    schema.Handler("OnClaimClick", &ThanksForUpdateWindow::OnClaimClick);
}

void ThanksForUpdateWindow::Create(conf::IConfGameLogObj gameLogObj, std::function<void(Vec2)> clbk) {
    OpenPopup<ThanksForUpdateWindow>("ThanksForUpdateWindow", &ThanksForUpdateWindow::Init, gameLogObj,
                                     std::move(clbk));
}

void ThanksForUpdateWindow::Init(conf::IConfGameLogObj gameLogObj, std::function<void(Vec2)> clbk) {
    _clbk = std::move(clbk);
    // In the change log ">" marks where the coin goes.
    _logText->SetText(ReplaceAll(gameLogObj.Text(), ">", "<sprite index=0>"));
    _rewardText->SetText(BigNumberFormatter::Format(gameLogObj.CoinsReward()));
}

// The callback runs first, while the window is still open, because it is given the place of the
// gold picture on it. The window then stays for CLOSE_DELAY, so coins that start from the picture
// don't leave an empty spot at once.
void ThanksForUpdateWindow::OnClaimClick() {
    if (_clbk) {
        _clbk(_goldImg->Position());
    }
    CoroutineInterpolator::TimerUnmanaged(this, CLOSE_DELAY, [this] { CloseOwnWindow(*this); });
}

void ApologizeWindow::Describe(Schema<ApologizeWindow>& schema) {
    schema.Required("coinsValue", &ApologizeWindow::_coinsValue);
    schema.Handler("OnCloseClick", &ApologizeWindow::OnCloseClick);
}

void ApologizeWindow::Create(std::int64_t coins, std::function<void()> clbk) {
    OpenPopup<ApologizeWindow>("ApologizeWindow", &ApologizeWindow::Init, coins, std::move(clbk));
}

// The amount is only shown here; nothing in this window adds it to the player's coins.
void ApologizeWindow::Init(std::int64_t coins, std::function<void()> clbk) {
    _clbk = std::move(clbk);
    _coinsValue->SetText(BigNumberFormatter::Format(coins));
}

void ApologizeWindow::OnCloseClick() {
    CloseAndAnswer(*this, _clbk);
}

void ErrorWindow::Describe(Schema<ErrorWindow>& schema) {
    schema.Required("message", &ErrorWindow::_message);
    schema.Handler("OnReloadClick", &ErrorWindow::OnReloadClick);
}

void ErrorWindow::Create(std::string text, std::function<void()> clbk) {
    OpenPopup<ErrorWindow>("ErrorWindow", &ErrorWindow::Init, std::move(text), std::move(clbk));
}

void ErrorWindow::Init(std::string text, std::function<void()> clbk) {
    _clbk = std::move(clbk);
    _message->SetText(text);
}

void ErrorWindow::OnReloadClick() {
    // An empty std::function throws when called, so it is tested first. The callback is kept after
    // the call, which lets a further tap answer again.
    if (_clbk) {
        _clbk();
    }
}

void ExitGameWindow::Describe(Schema<ExitGameWindow>& schema) {
    schema.Handler("OnExitClick", &ExitGameWindow::OnExitClick);
}

void ExitGameWindow::Create() {
    // There is nothing to set up, so Init is empty and serves only as the method OpenPopup is
    // given.
    OpenPopup<ExitGameWindow>("ExitGameWindow", &ExitGameWindow::Init);
}

void ExitGameWindow::OnExitClick() {
    Engine::Get().Quit();
}

void GDPRWindow::Describe(Schema<GDPRWindow>& schema) {
    schema.Handler("OnTermsClick", &GDPRWindow::OnTermsClick);
    schema.Handler("OnPrivacyClick", &GDPRWindow::OnPrivacyClick);
    schema.Handler("OnCloseClick", &GDPRWindow::OnCloseClick);
}

// The sound is played here and not in Init, and OnCloseClick plays its counterpart, so opening and
// closing are heard as a pair.
void GDPRWindow::Create(std::function<void()> onClose) {
    SoundCutter::PlaySound("SlideIn");
    OpenPopup<GDPRWindow>("GDPRWindow", &GDPRWindow::Init, std::move(onClose));
}

void GDPRWindow::Init(std::function<void()> onClose) {
    _onClose = std::move(onClose);
}

void GDPRWindow::OnTermsClick() {
    // The address is read from the config at the tap; without a config the button does nothing.
    // The window stays open, so the player can read both documents before closing it.
    if (_conf) {
        platform::Current().OpenAddress(_conf->Global().TermsURL());
    }
}

void GDPRWindow::OnPrivacyClick() {
    if (_conf) {
        platform::Current().OpenAddress(_conf->Global().PrivacyURL());
    }
}

void GDPRWindow::OnCloseClick() {
    SoundCutter::PlaySound("SlideOut");
    CloseAndAnswer(*this, _onClose);
}

}  // namespace ottra::windows
