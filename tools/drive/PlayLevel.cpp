#include "drive/PlayLevel.h"

#include <nlohmann/json.hpp>

#include "bot/MoveChooser.h"
#include "core/DI.h"
#include "cutscene/CutSceneManager.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/GameLook.h"
#include "drive/Look.h"
#include "drive/PlayReport.h"
#include "drive/SceneSearch.h"
#include "drive/Screen.h"
#include "drive/Table.h"
#include "drive/TableCommands.h"
#include "drive/TutorialLook.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/ViewModelWrapper.h"
#include "game/view/hud/IEndComboButton.h"
#include "game/view/hud/IEndGameBtn.h"
#include "model/engine/Context.h"
#include "model/engine/table/Talon.h"
#include "profile/managers/IGameProgressManager.h"
#include "ui/InputLock.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"
#include "windows/level/FindQuestItemWindow.h"
#include "windows/level/LevelMenuWindow.h"
#include "windows/level/LoseLevelWindow.h"
#include "windows/level/WinLevelWindow.h"

namespace ottra::drive {
namespace {

constexpr double GIVE_UP_SECONDS = 600;       ///< Virtual.
constexpr double POPUP_PATIENCE_SECONDS = 5;  ///< Virtual; a popup that the bot does not answer may be closing.
constexpr std::string_view END_LEVEL_ANSWER = "ConfirmEndLevelWindow/Yes";
constexpr std::string_view QUEST_ITEM_ANSWER = "FindQuestItemWindow/Ok";
constexpr std::string_view BOMB_ANSWER = "BombBlowHintWindow/Ok";
constexpr std::string_view CUT_SCENE_SKIP = "Skip";
constexpr std::string_view LESSON_BUTTON = "LockArea/Button";

enum class eResult { NONE, WON, LOST };

eResult ResultOnScreen() {
    const Ref<WindowManager> windows = WindowManager::Inst();
    if (!windows) {
        return eResult::NONE;
    }
    for (const Ref<Window>& window : windows->OpenWindows()) {
        if (window && window->Object().FindComponent<windows::WinLevelWindow>()) {
            return eResult::WON;
        }
        if (window && window->Object().FindComponent<windows::LoseLevelWindow>()) {
            return eResult::LOST;
        }
    }
    return eResult::NONE;
}

/// The table takes a tap: no turn runs, nothing locks the interface and no popup is open or moving.
bool IsReady() {
    const Ref<game::ViewModelWrapper> wrapper = FindInScenes<game::ViewModelWrapper>();
    const Ref<WindowManager> windows = WindowManager::Inst();
    return wrapper && !wrapper->IsBusy() && InputLock::IsGuiEnabled() && !(windows && windows->IsBusy());
}

/// The card that the move taps: for the talon, its top card.
int TappedCard(const model::ModelBase::Context& table, const bot::Move& move) {
    return move.kind == bot::Move::eKind::TALON ? table.Talon().TalonCards().back()->Id() : move.cardId;
}

/// The button that a lesson lights and lets alone through its lock area, when one is shown.
std::optional<Vec2> LessonButtonPoint() {
    return FindTapPoint(LESSON_BUTTON);
}

/// Where to tap for the next move; absent while the table is not ready for it. While a combo runs its bank button
/// lies over the talon's top card: pressing it ends the combo and turns the talon, as a player would do.
std::optional<Vec2> NextTap(const model::ModelBase::Context& table) {
    const std::optional<bot::Move> move = bot::ChooseMove(table);
    if (!move) {
        // With the talon spent the level is ended by its button, which shows once a running combo has been banked.
        const std::optional<Vec2> end = FindTapPointOf<game::IEndGameBtn>();
        return end ? end : FindTapPointOf<game::IEndComboButton>();
    }
    SceneObject* card = FindCardView(TappedCard(table, *move));
    std::optional<Vec2> point = card ? FindTapPoint(*card) : std::nullopt;
    if (!point && move->kind == bot::Move::eKind::TALON) {
        point = FindTapPointOf<game::IEndComboButton>();
    }
    return point;
}

/// Where to tap to answer the popup on top, if the bot answers it: it ends a level that it cannot play on, and takes
/// note of a quest item found on the table and of a bomb gone off.
std::optional<Vec2> AnswerPopup(const Window& window) {
    if (window.Object().FindComponent<windows::ConfirmEndLevelWindow>()) {
        return FindTapPoint(END_LEVEL_ANSWER);
    }
    if (window.Object().FindComponent<windows::FindQuestItemWindow>()) {
        return FindTapPoint(QUEST_ITEM_ANSWER);
    }
    if (window.Object().FindComponent<windows::BombBlowHintWindow>()) {
        return FindTapPoint(BOMB_ANSWER);
    }
    return std::nullopt;
}

}  // namespace

std::string WhatIsShown() {
    std::string shown = "scene " + WriteJson(LookAtScene()) + ", windows " + WriteJson(LookAtWindows()) + ", locks " +
                        WriteJson(LookAtLocks()) + ", lessons " + WriteJson(LookAtLessons()) + ", buttons " +
                        WriteJson(LookAtButtons()) + ", texts " + WriteJson(LookAtTexts());
    if (FindTable()) {
        const Ref<profile::IGameProgressManager> progress = DI::Get<profile::IGameProgressManager>();
        shown += ", level " + (progress ? std::to_string(progress->CurrentLevel().LevelId()) : std::string("?")) +
                 ", cards " + WriteJson(LookAtCards());
    }
    return shown;
}

LevelPlayed PlayShownLevel(Driver& driver, bool isChecked, PlayReport* report) {
    if (!FindTable()) {
        throw DriveError("No level is on screen");
    }
    const platform::Clock& clock = driver.GetPlatform().clock;
    const double giveUpAt = clock.Seconds() + GIVE_UP_SECONDS;
    int taps = 0;
    std::optional<double> popupSince;
    while (ResultOnScreen() == eResult::NONE) {
        if (clock.Seconds() > giveUpAt) {
            throw DriveError("The level showed no result after " + std::to_string(taps) + " taps; " + WhatIsShown());
        }
        const model::ModelBase::Context* table = FindTable();
        std::optional<Vec2> point;
        if (const Ref<CutSceneManager> cutScene = Engine::Get().Scenes().FindComponent<CutSceneManager>()) {
            // The chapter's opening, before the deal: skipped once its button takes taps.
            point = FindTapPoint(CUT_SCENE_SKIP);
            if (report) {
                report->See({cutScene->Object().Name()});
            }
        } else if (const Ref<WindowManager> windows = WindowManager::Inst();
                   windows && !windows->OpenWindows().empty()) {
            const Window& popup = *windows->OpenWindows().back();
            point = AnswerPopup(popup);
            popupSince = popupSince.value_or(clock.Seconds());
            if (!point && clock.Seconds() > *popupSince + POPUP_PATIENCE_SECONDS) {
                throw DriveError("A popup is in the way: " + popup.Object().Name() + "; " + WhatIsShown());
            }
            if (report) {
                report->See({popup.Object().Name()});
            }
        } else {
            popupSince.reset();
            if (report) {
                report->See({});
            }
            if (isChecked && table && IsReady()) {
                SettleTable(driver);
            }
            if (table && IsReady()) {
                point = LessonButtonPoint();
                point = point ? point : NextTap(*table);
            }
        }
        if (point) {
            driver.Tap(*point);
            ++taps;
        } else {
            driver.RunFrames();
        }
    }
    return {.isWon = ResultOnScreen() == eResult::WON, .taps = taps};
}

void PlayLevel(Driver& driver, Arguments& arguments, Json& answer) {
    const LevelPlayed played = PlayShownLevel(driver, arguments.TakeIf("checked"));
    answer["result"] = played.isWon ? "won" : "lost";
    answer["taps"] = played.taps;
}

}  // namespace ottra::drive
