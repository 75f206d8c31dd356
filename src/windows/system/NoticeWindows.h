#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "conf/Conf.h"
#include "core/DI.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace ottra {
class Label;
}

namespace ottra::windows {

/// What is new in this version, with coins for updating. The caller pays them and flies them from the gold picture.
class ThanksForUpdateWindow final : public Component {
public:
    static void Describe(Schema<ThanksForUpdateWindow>& schema);
    /// `clbk` is given the gold picture's place in the world.
    static void Create(conf::IConfGameLogObj gameLogObj, std::function<void(Vec2)> clbk);

    void OnClaimClick();

private:
    static constexpr float CLOSE_DELAY = 1;  ///< Seconds after a claim.

    void Init(conf::IConfGameLogObj gameLogObj, std::function<void(Vec2)> clbk);

    Ref<Label> _logText;
    Ref<Label> _rewardText;
    Ref<Transform> _goldImg;
    std::function<void(Vec2)> _clbk;
};

/// Says sorry, with coins.
class ApologizeWindow final : public Component {
public:
    static void Describe(Schema<ApologizeWindow>& schema);
    static void Create(std::int64_t coins, std::function<void()> clbk);

    void OnCloseClick();

private:
    void Init(std::int64_t coins, std::function<void()> clbk);

    Ref<Label> _coinsValue;
    std::function<void()> _clbk;
};

/// The error scene's message. Its button answers each time and never closes it: the answer restarts the game.
class ErrorWindow final : public Component {
public:
    static void Describe(Schema<ErrorWindow>& schema);
    static void Create(std::string text, std::function<void()> clbk);

    void OnReloadClick();

private:
    void Init(std::string text, std::function<void()> clbk);

    Ref<Label> _message;
    std::function<void()> _clbk;
};

/// Asks whether to quit the game, and quits.
class ExitGameWindow final : public Component {
public:
    static void Describe(Schema<ExitGameWindow>& schema);
    static void Create();

    void OnExitClick();

private:
    void Init() {}
};

/// How the game uses the player's data, with the terms and the privacy policy a tap away.
class GDPRWindow final : public Component {
public:
    static void Describe(Schema<GDPRWindow>& schema);
    static void Create(std::function<void()> onClose);

    void OnTermsClick();
    void OnPrivacyClick();
    void OnCloseClick();

private:
    void Init(std::function<void()> onClose);

    DIVar<conf::IConf> _conf;
    std::function<void()> _onClose;
};

}  // namespace ottra::windows
