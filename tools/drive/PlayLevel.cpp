#include "drive/PlayLevel.h"

#include <nlohmann/json.hpp>

#include "bot/MoveChooser.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "drive/Table.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/ViewModelWrapper.h"
#include "game/view/hud/IEndGameBtn.h"
#include "model/engine/Context.h"
#include "model/engine/table/Talon.h"
#include "ui/InputLock.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"
#include "windows/level/LevelMenuWindow.h"
#include "windows/level/LoseLevelWindow.h"
#include "windows/level/WinLevelWindow.h"

namespace ottra::drive {
namespace {

constexpr double GIVE_UP_SECONDS = 600;       ///< Virtual.
constexpr double POPUP_PATIENCE_SECONDS = 5;  ///< Virtual; a popup that the bot does not answer may be closing.
constexpr std::string_view END_LEVEL_ANSWER = "ConfirmEndLevelWindow/Yes";
constexpr std::string_view END_COMBO_BUTTON = "EndCombo/Card";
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
    const Ref<game::ViewModelWrapper> wrapper = Engine::Get().Scenes().FindComponent<game::ViewModelWrapper>();
    const Ref<WindowManager> windows = WindowManager::Inst();
    return wrapper && !wrapper->IsBusy() && InputLock::IsGuiEnabled() && !(windows && windows->IsBusy());
}

/// The card that the move taps: for the talon, its top card.
int TappedCard(const model::ModelBase::Context& table, const bot::Move& move) {
    return move.kind == bot::Move::eKind::TALON ? table.Talon().TalonCards().back()->Id() : move.cardId;
}

std::optional<Vec2> EndButtonPoint() {
    SceneObject* found = nullptr;
    Engine::Get().Scenes().Walk(
        [&](SceneObject& object) {
            found = found ? found : (object.FindComponent<game::IEndGameBtn>() ? &object : nullptr);
        },
        eInactive::SKIP);
    return found ? FindTapPoint(*found) : std::nullopt;
}

/// The button that a lesson lights and lets alone through its lock area, when one is shown.
std::optional<Vec2> LessonButtonPoint() {
    return FindTapPoint(LESSON_BUTTON);
}

/// Where to tap for the next move; absent while the table is not ready for it.
std::optional<Vec2> NextTap(const model::ModelBase::Context& table) {
    const std::optional<bot::Move> move = bot::ChooseMove(table);
    if (!move) {
        return EndButtonPoint();
    }
    SceneObject* card = FindCardView(TappedCard(table, *move));
    std::optional<Vec2> point = card ? FindTapPoint(*card) : std::nullopt;
    // While a combo runs, its end button lies over the talon's top card, and a tap there draws.
    if (!point && move->kind == bot::Move::eKind::TALON) {
        point = FindTapPoint(END_COMBO_BUTTON);
    }
    return point;
}

/// Where to tap to answer the popup on top, if the bot answers it: it ends a level that it cannot play on.
std::optional<Vec2> AnswerPopup(const Window& window) {
    return window.Object().FindComponent<windows::ConfirmEndLevelWindow>() ? FindTapPoint(END_LEVEL_ANSWER)
                                                                           : std::nullopt;
}

}  // namespace

void PlayLevel(Driver& driver, Arguments& /*arguments*/, Json& answer) {
    if (!FindTable()) {
        throw DriveError("No level is on screen");
    }
    const platform::Clock& clock = driver.GetPlatform().clock;
    const double giveUpAt = clock.Seconds() + GIVE_UP_SECONDS;
    int taps = 0;
    std::optional<double> popupSince;
    while (ResultOnScreen() == eResult::NONE) {
        if (clock.Seconds() > giveUpAt) {
            throw DriveError("The level showed no result after " + std::to_string(taps) + " taps");
        }
        const model::ModelBase::Context* table = FindTable();
        std::optional<Vec2> point;
        if (const Ref<WindowManager> windows = WindowManager::Inst(); windows && !windows->OpenWindows().empty()) {
            const Window& popup = *windows->OpenWindows().back();
            point = AnswerPopup(popup);
            popupSince = popupSince.value_or(clock.Seconds());
            if (!point && clock.Seconds() > *popupSince + POPUP_PATIENCE_SECONDS) {
                throw DriveError("A popup is in the way: " + popup.Object().Name());
            }
        } else {
            popupSince.reset();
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
    answer["result"] = ResultOnScreen() == eResult::WON ? "won" : "lost";
    answer["taps"] = taps;
}

}  // namespace ottra::drive
