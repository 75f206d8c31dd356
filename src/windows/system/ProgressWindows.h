/*
 * Declares three popups through which the player decides which progress to keep. Each one is
 * opened by its static Create, which takes the same arguments as the private Init, and hands the
 * player's choice to a callback. In RestoreProgressWindow, Confirm takes both the flag for the
 * current progress and the result that belongs to it, and ConfirmProgressWindow takes the same
 * flag along with both levels.
 */
#pragma once

#include <functional>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"

namespace ottra {
class Label;
}

namespace ottra::windows {

/// The device's progress and the cloud's differ: the player keeps one of them.
class SyncGameWindow final : public Component {
public:
    enum class eResult { USE_DEVICE, USE_CLOUD };
    // The names stand in the order of the enumerators, so a value that is added or moved needs the
    // same change here.
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("USE_DEVICE", "USE_CLOUD"); }

    struct sIn {
        // All four values are plain ints, so a swapped pair still compiles: level comes before
        // coins, and device before cloud.
        sIn(int deviceLevel, int deviceCoins, int cloudLevel, int cloudCoins)
            : DeviceLevel(deviceLevel), DeviceCoins(deviceCoins), CloudLevel(cloudLevel), CloudCoins(cloudCoins) {}

        int DeviceLevel;
        int DeviceCoins;
        int CloudLevel;
        int CloudCoins;
    };

    static void Describe(Schema<SyncGameWindow>& schema);
    static void Create(sIn inData, std::function<void(eResult)> clbk);

    void OnUseDeviceClick();
    void OnUseCloudClick();

private:
    void Init(sIn inData, std::function<void(eResult)> clbk);

    Ref<Label> _deviceLabel;
    Ref<Label> _cloudLabel;
    std::function<void(eResult)> _clbk;
};

/// The older choice between an earlier and the present progress; each choice is confirmed first.
class RestoreProgressWindow final : public Component {
public:
    enum class eResult { PAST, CURRENT };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("PAST", "CURRENT"); }

    static void Describe(Schema<RestoreProgressWindow>& schema);
    static void Create(int pastLevel, int currentLevel, std::function<void(eResult)> clbk);

    void OnPastClick();
    void OnCurrentClick();

private:
    void Init(int pastLevel, int currentLevel, std::function<void(eResult)> clbk);
    void Confirm(bool useCurrentProgress, eResult result);

    Ref<Label> _pastLevel;
    Ref<Label> _currentLevel;
    std::function<void(eResult)> _clbk;
    int _pastLevelIn = 0;
    int _currentLevelIn = 0;
};

/// Asks whether to go on with the progress just chosen.
class ConfirmProgressWindow final : public Component {
public:
    enum class eResult { YES, NO };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("YES", "NO"); }

    static void Describe(Schema<ConfirmProgressWindow>& schema);
    // Takes the current level before the past one, the reverse of RestoreProgressWindow::Create;
    // both are ints, so the compiler accepts them in either order.
    static void Create(bool useCurrentProgress, int currentLevel, int pastLevel, std::function<void(eResult)> clbk);

    void OnYesClick();
    void OnNoClick();

private:
    void Init(bool useCurrentProgress, int currentLevel, int pastLevel, std::function<void(eResult)> clbk);

    Ref<Label> _text;
    std::function<void(eResult)> _clbk;
};

}  // namespace ottra::windows
