/*
 * Runs the settings popup: Init fills the toggles and labels from stored state, and each handler
 * writes its change straight back, so there is no separate save step. The social login is the one
 * longer path: the toggle leads to LogIn, either directly or through the coin offer, and
 * OnLoggedIn finishes it. Restoring purchases holds an input lock until the store answers. Closing
 * the window has a single answer, CLOSE.
 */
#include "windows/system/SettingsWindow.h"

#include <fmt/format.h>

#include "backend/GameRequests.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"
#include "shop/IPurchaseManager.h"
#include "social/ISocialManagers.h"
#include "ui/GameVer.h"
#include "ui/InputLock.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/sound/SoundManager.h"
#include "windows/Popup.h"
#include "windows/system/GameRulesWindow.h"
#include "windows/system/SocialWindows.h"

namespace ottra::windows {

// Everything that Init and OnLoggedIn dereference without a check is registered as Required; a
// member moved to an optional field would need a null check there.
void SettingsWindow::Describe(Schema<SettingsWindow>& schema) {
    schema.Required("musicToggle", &SettingsWindow::_musicToggle);
    schema.Required("soundsToggle", &SettingsWindow::_soundsToggle);
    schema.Required("notificationsToggle", &SettingsWindow::_notificationsToggle);
    schema.Required("facebookToggle", &SettingsWindow::_facebookToggle);
    schema.Required("gameVersion", &SettingsWindow::_gameVersion);
    schema.Required("restorePurchases", &SettingsWindow::_restorePurchases);
    schema.Required("privacy", &SettingsWindow::_privacy);
    schema.Required("terms", &SettingsWindow::_terms);
    schema.Required("userId", &SettingsWindow::_userId);
    schema.Handler("OnMusicToggle", &SettingsWindow::OnMusicToggle);
    schema.Handler("OnSoundsToggle", &SettingsWindow::OnSoundsToggle);
    schema.Handler("OnNotificationsToggle", &SettingsWindow::OnNotificationsToggle);
    schema.Handler("OnFacebookToggle", &SettingsWindow::OnFacebookToggle);
    schema.Handler("OnTermsOfServiceClick", &SettingsWindow::OnTermsOfServiceClick);
    schema.Handler("OnPrivacyPolicyClick", &SettingsWindow::OnPrivacyPolicyClick);
    schema.Handler("OnGameRulesClick", &SettingsWindow::OnGameRulesClick);
    schema.Handler("OnRestorePurchasesClick", &SettingsWindow::OnRestorePurchasesClick);
    schema.Handler("OnCancelClick", &SettingsWindow::OnCancelClick);
}

void SettingsWindow::Create(std::function<void(eResult)> clbk) {
    OpenPopup<SettingsWindow>("SettingsWindow", &SettingsWindow::Init, std::move(clbk));
}

// Shifts out one byte at a time from the low end, and the two-digit padding keeps the result at
// sixteen digits. An id of 0x1234 gives "ID: 3412000000000000".
std::string SettingsWindow::FormatUserId(std::uint64_t userId) {
    std::string text = "ID: ";
    for (int byte = 0; byte < 8; ++byte) {
        text += fmt::format("{:02x}", (userId >> (8 * byte)) & 0xFFU);
    }
    return text;
}

void SettingsWindow::Init(std::function<void(eResult)> clbk) {
    _clbk = std::move(clbk);
    // These three entries are hidden whenever the window opens, while their handlers stay bound.
    _restorePurchases->SetActive(false);
    _terms->SetActive(false);
    _privacy->SetActive(false);

    _musicToggle->SetActive(SoundManager::IsEnableMusic(), false);
    _soundsToggle->SetActive(SoundManager::IsEnableSound(), false);
    // The default of 1 shows the switch as on for a player who has never touched it.
    _notificationsToggle->SetActive(platform::Current().settings.GetInt(NOTIFICATIONS_KEY, 1) > 0, false);

    _gameVersion->SetText(GameVer().Version());
    // Without the request service, or before it has an id, the label keeps the text it already
    // has.
    if (const Ref<backend::GameRequests> requests = _gameRequests.Value()) {
        if (const std::optional<std::uint64_t> id = requests->UserId()) {
            _userId->SetText(FormatUserId(*id));
        }
    }
}

void SettingsWindow::OnMusicToggle(bool isOn) {
    SoundManager::SetEnableMusic(isOn);
}

void SettingsWindow::OnSoundsToggle(bool isOn) {
    SoundManager::SetEnableSound(isOn);
}

void SettingsWindow::OnNotificationsToggle(bool isOn) {
    // Only the stored number changes here; Init reads it back as on when it is above 0.
    platform::Current().settings.SetInt(NOTIFICATIONS_KEY, isOn ? 1 : 0);
}

// Turning the toggle on logs out at once. Turning it off logs in directly if the reward was
// already received; otherwise the coin offer comes first, and only its CONNECT answer goes on to
// LogIn.
void SettingsWindow::OnFacebookToggle(bool isOn) {
    const Ref<managers::IFacebookManager> social = DI::Get<managers::IFacebookManager>();
    if (!social) {
        return;
    }
    // The toggle shows "connect" while it is on, so turning it off is the request to connect.
    if (isOn) {
        social->LogOut();
    } else if (social->IsRewardReceived()) {
        LogIn();
    } else {
        // The answer arrives after this handler has returned and uses this window, which is why
        // the callback is wrapped in Guard.
        FacebookConnectWindow::Create(Guard([this](FacebookConnectWindow::eResult result) {
            if (result == FacebookConnectWindow::eResult::CONNECT) {
                LogIn();
            }
        }));
    }
}

// Looks the manager up again because it also runs later, from the offer's answer; without a
// manager it does nothing.
void SettingsWindow::LogIn() {
    if (const Ref<managers::IFacebookManager> social = DI::Get<managers::IFacebookManager>()) {
        social->LogIn(Guard([this](bool isSuccess) { OnLoggedIn(isSuccess); }));
    }
}

// A failed login ends here without a message and leaves the toggle as it is.
void SettingsWindow::OnLoggedIn(bool isSuccess) {
    if (!isSuccess) {
        return;
    }
    // Nothing here waits for this popup to close, so it gets an empty callback.
    SuccessFBLoginWindow::Create(nullptr);
    _facebookToggle->SetActive(true, false);
}

void SettingsWindow::OnTermsOfServiceClick() {
    if (_config) {
        platform::Current().OpenAddress(_config->Global().TermsURL());
    }
}

void SettingsWindow::OnPrivacyPolicyClick() {
    if (_config) {
        platform::Current().OpenAddress(_config->Global().PrivacyURL());
    }
}

void SettingsWindow::OnGameRulesClick() {
    GameRulesWindow::Create([](GameRulesWindow::eResult) {});
}

void SettingsWindow::OnRestorePurchasesClick() {
    const Ref<iap::IPurchaseManager> store = DI::Get<iap::IPurchaseManager>();
    if (!store) {
        return;
    }
    // The lock is taken before the request, so that an answer given during the call itself still
    // finds it held.
    InputLock::LockAll(LOCK, InputLock::eBackground::BACKGROUND_LOADING_ICON);
    // Releases the lock whether or not anything was restored. The callback captures nothing, so it
    // does not depend on this window still being open.
    store->RestorePurchases([](bool /*isRestored*/) { InputLock::UnLockAll(LOCK); });
}

void SettingsWindow::OnCancelClick() {
    CloseAndAnswer(*this, _clbk, eResult::CLOSE);
}

}  // namespace ottra::windows
