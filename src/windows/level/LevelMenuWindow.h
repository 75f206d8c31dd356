#pragma once

#include <functional>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"

namespace ottra {
class Label;
}

namespace ottra::windows {

/// The level's menu: settings and the shop open above it, leaving asks first.
class LevelMenuWindow final : public Component {
public:
    enum class eResult { EXIT, CLOSE };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("EXIT", "CLOSE"); }

    static void Describe(Schema<LevelMenuWindow>& schema);
    static void Create(std::function<void(eResult)> clbk);

    void OnCloseClick();
    void OnExitClick();
    void OnSettingsClick();
    void OnShopClick();

private:
    void Init(std::function<void(eResult)> clbk);

    Ref<SceneObject> _cheatsBtn;  ///< Optional; never shown to players.
    std::function<void(eResult)> _clbk;
};

/// Asks whether to leave the level.
class QuitLevelWindow final : public Component {
public:
    enum class eResult { YES, NO };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("YES", "NO"); }

    static void Describe(Schema<QuitLevelWindow>& schema);
    static void Create(std::function<void(eResult)> clbk);

    void OnYesClick();
    void OnNoClick();

private:
    void Init(std::function<void(eResult)> clbk);

    std::function<void(eResult)> _clbk;
};

/// Asks whether to end the level now, for the pearls that it would then pay.
class ConfirmEndLevelWindow final : public Component {
public:
    enum class eResult { YES, NO };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("YES", "NO"); }

    static void Describe(Schema<ConfirmEndLevelWindow>& schema);
    static void Create(int pearlAmount, std::function<void(eResult)> clbk);

    void OnYesClick();
    void OnNoClick();

private:
    void Init(int pearlAmount, std::function<void(eResult)> clbk);

    Ref<Label> _pearlValue;
    std::function<void(eResult)> _clbk;
};

/// Tells, after a bomb has blown, how to keep the next one from doing so.
class BombBlowHintWindow final : public Component {
public:
    static void Describe(Schema<BombBlowHintWindow>& schema);
    static void Create(std::function<void()> clbk);

    void OnExitClick();

private:
    void Init(std::function<void()> clbk);

    std::function<void()> _clbk;
};

}  // namespace ottra::windows
