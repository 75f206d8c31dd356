/*
 * Declares the two popups of the social login, which SettingsWindow opens one after the other: the
 * offer while the reward has not been received, and the confirmation once a login succeeds. Each
 * returns the player's click through the callback given to Create.
 */
#pragma once

#include <functional>

#include "base/EnumNames.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "engine/scene/Component.h"

namespace ottra {
class Label;
}

namespace ottra::windows {

/// Offers coins, once, for connecting the social account.
class FacebookConnectWindow final : public Component {
public:
    // CONNECT is the player's consent and not a finished login, so the caller still has to log in
    // and handle failure.
    enum class eResult { CONNECT, CANCEL };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("CONNECT", "CANCEL"); }

    static void Describe(Schema<FacebookConnectWindow>& schema);
    static void Create(std::function<void(eResult)> clbk);

    void OnConnectClick();
    void OnCancelClick();

private:
    void Init(std::function<void(eResult)> clbk);

    // Source of the coin amount shown in the offer.
    DIVar<conf::IConf> _config;
    Ref<Label> _coinsAmountText;
    std::function<void(eResult)> _clbk;
};

/// Says that the social account is connected.
class SuccessFBLoginWindow final : public Component {
public:
    enum class eResult { CLOSE };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("CLOSE"); }

    static void Describe(Schema<SuccessFBLoginWindow>& schema);
    static void Create(std::function<void(eResult)> clbk);

    void OnOkClick();

private:
    void Init(std::function<void(eResult)> clbk);

    std::function<void(eResult)> _clbk;
};

}  // namespace ottra::windows
