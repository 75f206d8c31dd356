#include "drive/PlayTo.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

#include "ads/AdPlaceholder.h"
#include "core/DI.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/GameLook.h"
#include "drive/Look.h"
#include "drive/PlayLevel.h"
#include "drive/PlayReport.h"
#include "drive/SceneSearch.h"
#include "drive/Screen.h"
#include "drive/Table.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "map/Building.h"
#include "map/MapMediator.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/IGameProgressManager.h"
#include "ui/InputLock.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"
#include "windows/map/MapPopups.h"
#include "windows/start/StartLevelWindowSimple.h"
#include "windows/start/StartLevelWindowWithBoosts.h"
#include "windows/wheel/WheelWindows.h"

namespace ottra::drive {
namespace {

constexpr double GIVE_UP_SECONDS = 600;  ///< Virtual, without a new level.
constexpr int SETTLE_FRAMES = 20;        ///< After a tap that is not a move: a popup or page may be on its way.
constexpr int SETTLED_FRAMES = 120;      ///< Of a quiet map after the arrival: what the last level began has ended.

/// The buttons that move the game on, the most wanted first. Whatever offers to sell something is closed.
constexpr std::string_view FORWARD_BUTTONS[] = {"Next", "Play", "Continue", "Ok",   "Collect", "Claim",
                                                "Go",   "Spin", "Replay",   "Skip", "Yes",     "Close"};
constexpr std::string_view ARRIVED_BUTTONS[] = {"Next", "Continue", "Ok",  "Collect", "Claim",
                                                "Spin", "Skip",     "Yes", "Close"};
constexpr std::string_view SKIP_BUTTON[] = {"Skip"};
constexpr std::string_view ROYAL_WHEEL_ANSWER = "PurchaseWheelWindow/Close";
constexpr std::string_view LESSON_BUTTON = "LockArea/Button";
constexpr std::string_view ADVERT_CLOSE = "AdPlaceholder/Close";
constexpr std::string_view BUILD_BUTTON = "Build";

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

std::optional<Vec2> ForwardButton(const std::vector<TapTarget>& buttons,
                                  std::span<const std::string_view> names = FORWARD_BUTTONS) {
    for (const std::string_view name : names) {
        const auto found =
            std::ranges::find_if(buttons, [&](const TapTarget& button) { return button.object->Name() == name; });
        if (found != buttons.end()) {
            return found->point;
        }
    }
    return std::nullopt;
}

/// The next tap towards a building that the pearls pay for: on the building, which opens its buy panel, then on the
/// panel's build button. Nothing while the panel is on its way, or when no such building is in view.
std::optional<Vec2> AffordableBuilding(bool& isOnBuilding) {
    std::optional<Vec2> point;
    Engine::Get().Scenes().Walk(
        [&](SceneObject& object) {
            const auto* building = object.FindComponent<map::Building>();
            if (isOnBuilding || !building || !building->IsOffered() || !Progress().IsCanBuild(building->BuildingId())) {
                return;
            }
            const Ref<map::IBuildingUIPanel> panel = building->UIPanel();
            switch (panel->BuyState()) {
                case map::BuildingUIPanel::eBuyState::HIDE:
                    point = FindTapPoint(object);
                    isOnBuilding = point.has_value();
                    break;
                case map::BuildingUIPanel::eBuyState::SHOW:
                    if (const Ref<SceneObject> build = panel->Object().FindDescendant(BUILD_BUTTON)) {
                        point = FindTapPoint(*build);
                    }
                    isOnBuilding = point.has_value();
                    break;
                case map::BuildingUIPanel::eBuyState::IN_PROCESS: isOnBuilding = true; break;
            }
        },
        eInactive::SKIP);
    return point;
}

/// Where to tap on the map with no popup open: towards a building that can be bought, else the current level.
std::optional<Vec2> MapTap() {
    bool isOnBuilding = false;
    if (const auto building = AffordableBuilding(isOnBuilding); building || isOnBuilding) {
        return building;
    }
    return FindTapPoint("Level_" + std::to_string(Progress().MaxOpenedLevelId()));
}

/// The answer to the offer to raise all of the chapter's missing buildings at once: with pearls when they reach, else
/// with coins when those reach; otherwise the offer is closed.
std::optional<Vec2> AnswerNoWay() {
    const profile::IGameProgressManager& progress = Progress();
    if (progress.NeededGoldToBuildAllBuildings() == 0) {
        return FindTapPoint("NoWayWindow/Pearls");
    }
    const Ref<profile::ICoinsManager> coins = DI::Get<profile::ICoinsManager>();
    if (coins && coins->Coins().Value() >= progress.NeededGoldToBuildAllBuildings()) {
        return FindTapPoint("NoWayWindow/Coins");
    }
    return std::nullopt;
}

/// The map takes the bot's own taps only once its arrival has ended: before, a start could cut short what the arrival
/// still has to do, such as closing the chapter.
bool IsMapArrivalOver() {
    const Ref<map::MapMediator> mediator = FindInScenes<map::MapMediator>();
    return mediator && mediator->IsStartCompleted();
}

}  // namespace

void PlayTo(Driver& driver, Arguments& arguments, Json& answer) {
    const int target = arguments.Int();
    const bool isReported = arguments.TakeIf("report");
    PlayReport& report = driver.GetPlayReport();  // A journey in several stretches reports the whole.
    const platform::Clock& clock = driver.GetPlatform().clock;
    double giveUpAt = clock.Seconds() + GIVE_UP_SECONDS;
    int reached = -1;
    int levels = 0;
    int taps = 0;
    int quietFrames = 0;
    std::optional<double> advertSince;
    const std::size_t warningsBefore = driver.GetLog().Warnings().size();
    while (true) {
        const Ref<profile::IGameProgressManager> progress = DI::Get<profile::IGameProgressManager>();
        if (progress && progress->MaxOpenedLevelId() > reached) {
            reached = progress->MaxOpenedLevelId();
            giveUpAt = clock.Seconds() + GIVE_UP_SECONDS;
        }
        if (clock.Seconds() > giveUpAt) {
            throw DriveError("No new level after level " + std::to_string(reached) + " in 10 minutes; " +
                             WhatIsShown());
        }
        if (!progress) {
            driver.RunFrames();
            continue;
        }
        report.Sample();
        report.See(ShownNow());
        const Ref<WindowManager> windows = WindowManager::Inst();
        const bool isPopupOpen = windows && !windows->OpenWindows().empty();
        const bool isOnMap = LookAtScene() == "Map";
        const bool hasArrived = HasArrived(target);
        if (!InputLock::IsGuiEnabled() || (isOnMap && !isPopupOpen && !IsMapArrivalOver())) {
            quietFrames = 0;
            driver.RunFrames();
            continue;
        }
        if (Engine::Get().Scenes().FindComponent<ad::AdPlaceholder>()) {
            // An advert covers everything, the popup that started it included: it is watched to its end, then closed.
            advertSince = advertSince.value_or(clock.Seconds());
            const std::optional<Vec2> close =
                clock.Seconds() > *advertSince + ad::AdPlaceholder::SECONDS ? FindTapPoint(ADVERT_CLOSE) : std::nullopt;
            if (close) {
                driver.Tap(*close);
                ++taps;
            }
            driver.RunFrames(SETTLE_FRAMES);
            continue;
        }
        advertSince.reset();
        if (!isPopupOpen && FindTable() && !hasArrived) {
            const int level = progress->CurrentLevel().LevelId();
            const LevelPlayed played = PlayShownLevel(driver, false, &report);
            report.CountLevel(level, played.isWon);
            taps += played.taps;
            ++levels;
            continue;
        }
        const std::vector<TapTarget> buttons = ButtonsInReach();
        std::optional<Vec2> point;
        const SceneObject* top = isPopupOpen ? &windows->OpenWindows().back()->Object() : nullptr;
        if (hasArrived && top &&
            (top->FindComponent<windows::StartLevelWindowSimple>() ||
             top->FindComponent<windows::StartLevelWindowWithBoosts>())) {
            break;  // There, with the next level offered: the script goes on from its start popup.
        }
        if (top && top->FindComponent<windows::NoWayWindow>()) {
            point = AnswerNoWay();
        }
        if (top && top->FindComponent<windows::PurchaseWheelWindow>()) {
            // The royal wheel's spin is sold: it is left by its cross, once that shows.
            point = FindTapPoint(ROYAL_WHEEL_ANSWER);
            if (!point) {
                driver.RunFrames(SETTLE_FRAMES);
                continue;
            }
        }
        if (!hasArrived) {
            point = point ? point : ForwardButton(buttons);
        } else if (isPopupOpen) {
            // There: what the arrival still shows is answered, such as the closing of a chapter, but no level starts.
            point = point ? point : ForwardButton(buttons, ARRIVED_BUTTONS);
        } else if (isOnMap) {
            point = ForwardButton(buttons, SKIP_BUTTON);
            if (!point) {
                quietFrames += SETTLE_FRAMES;
                if (quietFrames >= SETTLED_FRAMES) {
                    break;
                }
            }
        }
        if (!point && !hasArrived) {
            point = FindTapPoint(LESSON_BUTTON);  // A lesson on the way is followed through its lit button.
        }
        if (!point && !isPopupOpen && isOnMap && !hasArrived) {
            point = MapTap();
        }
        if (point) {
            quietFrames = 0;
            driver.Tap(*point);
            ++taps;
        }
        // Looking for buttons costs more than a frame: what comes next is given the time to come.
        driver.RunFrames(SETTLE_FRAMES);
    }
    const std::vector<std::string>& warnings = driver.GetLog().Warnings();
    if (warnings.size() > warningsBefore) {
        throw DriveError(
            "The game warned on the way: " +
            WriteJson(std::vector(warnings.begin() + static_cast<std::ptrdiff_t>(warningsBefore), warnings.end())));
    }
    report.Sample();
    if (isReported) {
        answer.update(report.Answer());
    }
    answer["level"] = Progress().MaxOpenedLevelId();
    answer["levels"] = levels;
    answer["taps"] = taps;
}

}  // namespace ottra::drive
