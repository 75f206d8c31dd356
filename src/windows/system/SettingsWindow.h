#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/EnumNames.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "engine/scene/Component.h"

namespace ottra {
class Label;
class ToggleButton;
}  // namespace ottra

namespace ottra::backend {
class GameRequests;
}

namespace ottra::windows {

/// Music, sounds, reminders and the social login, the rules, and the version and player id to quote to support.
class SettingsWindow final : public Component {
public:
    enum class eResult { CLOSE };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("CLOSE"); }

    /// Held while the store restores earlier purchases.
    static constexpr auto LOCK = "SETTINGS_WINDOW";
    /// The stored switch of the local reminders, which is on unless set to 0.
    static constexpr auto NOTIFICATIONS_KEY = "SendNotifications";

    static void Describe(Schema<SettingsWindow>& schema);
    static void Create(std::function<void(eResult)> clbk);

    /// "ID: " and the id's eight bytes, least significant first, as lower-case hexadecimal.
    static std::string FormatUserId(std::uint64_t userId);

    void OnMusicToggle(bool isOn);
    void OnSoundsToggle(bool isOn);
    void OnNotificationsToggle(bool isOn);
    void OnFacebookToggle(bool isOn);
    void OnTermsOfServiceClick();
    void OnPrivacyPolicyClick();
    void OnGameRulesClick();
    void OnRestorePurchasesClick();
    void OnCancelClick();

private:
    void Init(std::function<void(eResult)> clbk);
    void LogIn();
    void OnLoggedIn(bool isSuccess);

    DIVar<conf::IConf> _config;
    DIVar<backend::GameRequests> _gameRequests;
    Ref<ToggleButton> _musicToggle;
    Ref<ToggleButton> _soundsToggle;
    Ref<ToggleButton> _notificationsToggle;
    Ref<ToggleButton> _facebookToggle;
    Ref<Label> _gameVersion;
    Ref<SceneObject> _restorePurchases;
    Ref<SceneObject> _privacy;
    Ref<SceneObject> _terms;
    Ref<Label> _userId;
    std::function<void(eResult)> _clbk;
};

}  // namespace ottra::windows
