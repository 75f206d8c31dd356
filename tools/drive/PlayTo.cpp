#include "drive/PlayTo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/DI.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/GameLook.h"
#include "drive/Look.h"
#include "drive/PlayLevel.h"
#include "drive/Screen.h"
#include "drive/Table.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "map/Building.h"
#include "profile/managers/GameProgressManager.h"
#include "ui/InputLock.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"

namespace ottra::drive {
namespace {

constexpr double GIVE_UP_SECONDS = 600;  ///< Virtual, without a new level.
constexpr int SETTLE_FRAMES = 20;        ///< After a tap that is not a move: a popup or page may be on its way.

/// The buttons that move the game on, the most wanted first. Whatever offers to sell something is closed.
constexpr std::string_view FORWARD_BUTTONS[] = {"Next", "Play", "Continue", "Ok",   "Collect", "Claim",
                                                "Go",   "Spin", "Replay",   "Skip", "Yes",     "Close"};

const profile::IGameProgressManager& Progress() {
    const Ref<profile::IGameProgressManager> progress = DI::Get<profile::IGameProgressManager>();
    if (!progress) {
        throw DriveError("The game has no profile yet");
    }
    return *progress;
}

bool HasArrived(int target) {
    const profile::IGameProgressManager& progress = Progress();
    return progress.MaxOpenedLevelId() >= target ||
           (progress.MaxOpenedLevelId() + 1 == target && progress.CurrentChapterConf() == nullptr);
}

bool IsUnder(const SceneObject& object, const SceneObject& above) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at == &above) {
            return true;
        }
    }
    return false;
}

/// The buttons that a tap reaches now, of the top popup when one is open.
std::vector<TapTarget> ButtonsInReach() {
    std::vector<TapTarget> buttons = FindButtons();
    if (const Ref<WindowManager> windows = WindowManager::Inst(); windows && !windows->OpenWindows().empty()) {
        const SceneObject& top = windows->OpenWindows().back()->Object();
        std::erase_if(buttons, [&](const TapTarget& button) { return !IsUnder(*button.object, top); });
    }
    return buttons;
}

std::optional<Vec2> ForwardButton(const std::vector<TapTarget>& buttons) {
    for (const std::string_view name : FORWARD_BUTTONS) {
        const auto found =
            std::ranges::find_if(buttons, [&](const TapTarget& button) { return button.object->Name() == name; });
        if (found != buttons.end()) {
            return found->point;
        }
    }
    return std::nullopt;
}

/// The build button of a building that the pearls pay for.
std::optional<Vec2> AffordableBuilding() {
    std::optional<Vec2> point;
    Engine::Get().Scenes().Walk(
        [&](SceneObject& object) {
            const auto* building = object.FindComponent<map::Building>();
            if (!point && building && building->IsOffered() && Progress().IsCanBuild(building->BuildingId())) {
                for (const TapTarget& button : FindButtons()) {
                    if (IsUnder(*button.object, object)) {
                        point = button.point;
                    }
                }
            }
        },
        eInactive::SKIP);
    return point;
}

/// Where to tap on the map with no popup open: a building that can be bought, else the current level.
std::optional<Vec2> MapTap() {
    if (const auto building = AffordableBuilding()) {
        return building;
    }
    return FindTapPoint("Level_" + std::to_string(Progress().MaxOpenedLevelId()));
}

std::string WhatIsShown() {
    return "scene " + WriteJson(LookAtScene()) + ", windows " + WriteJson(LookAtWindows()) + ", buttons " +
           WriteJson(LookAtButtons());
}

}  // namespace

void PlayTo(Driver& driver, Arguments& arguments, Json& answer) {
    const int target = arguments.Int();
    const platform::Clock& clock = driver.GetPlatform().clock;
    double giveUpAt = clock.Seconds() + GIVE_UP_SECONDS;
    int reached = -1;
    int levels = 0;
    int taps = 0;
    while (!DI::Get<profile::IGameProgressManager>() || !HasArrived(target)) {
        if (const Ref<profile::IGameProgressManager> progress = DI::Get<profile::IGameProgressManager>();
            progress && progress->MaxOpenedLevelId() > reached) {
            reached = progress->MaxOpenedLevelId();
            giveUpAt = clock.Seconds() + GIVE_UP_SECONDS;
        }
        if (clock.Seconds() > giveUpAt) {
            throw DriveError("No new level after level " + std::to_string(reached) + " in 10 minutes; " +
                             WhatIsShown());
        }
        const Ref<WindowManager> windows = WindowManager::Inst();
        const bool isPopupOpen = windows && !windows->OpenWindows().empty();
        if (!InputLock::IsGuiEnabled()) {
            driver.RunFrames();
            continue;
        }
        if (!isPopupOpen && FindTable()) {
            Json played;
            PlayLevel(driver, arguments, played);
            taps += played["taps"].get<int>();
            ++levels;
            continue;
        }
        std::optional<Vec2> point = ForwardButton(ButtonsInReach());
        if (!point && !isPopupOpen && LookAtScene() == "Map") {
            point = MapTap();
        }
        if (point) {
            driver.Tap(*point);
            ++taps;
        }
        driver.RunFrames(SETTLE_FRAMES);
    }
    answer["level"] = Progress().MaxOpenedLevelId();
    answer["levels"] = levels;
    answer["taps"] = taps;
}

}  // namespace ottra::drive
