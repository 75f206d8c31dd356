#include "drive/TableCommands.h"

#include <nlohmann/json.hpp>

#include "bot/MoveChooser.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/GameLook.h"
#include "drive/SceneSearch.h"
#include "drive/Screen.h"
#include "drive/Table.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/ViewModelWrapper.h"
#include "game/managers/GameStateManager.h"
#include "game/view/hud/IEndComboButton.h"
#include "game/view/hud/IEndGameBtn.h"
#include "game/view/hud/IUndoBtn.h"
#include "model/engine/Context.h"
#include "model/engine/table/Field.h"
#include "model/engine/table/Talon.h"
#include "ui/InputLock.h"

namespace ottra::drive {
namespace {

/// Virtual seconds: the longest flight, a dove's departure, is 3.8.
constexpr float SETTLE_SECONDS = 6;
/// Virtual seconds: the turn releases the input long before the card lands. The longest hold, a cat's last clew
/// flying to it and the cat leaving, is a little over 2.
constexpr float INPUT_RELEASE_SECONDS = 3;

bool IsLevelOver() {
    const Ref<game::GameStateManager> state = Engine::Get().Scenes().FindComponent<game::GameStateManager>();
    return state && state->IsGameComplete();
}

/// The level has been dealt, no turn runs and nothing locks the interface.
bool IsTableTakingTaps() {
    const Ref<game::ViewModelWrapper> wrapper = FindInScenes<game::ViewModelWrapper>();
    const model::ModelBase::Context* table = FindTable();
    const bool isDealt = table && !(table->Field().AllCards().empty() && table->Talon().TalonCards().empty() &&
                                    table->Talon().UsedCards().empty());
    return isDealt && wrapper && !wrapper->IsBusy() && InputLock::IsGuiEnabled();
}

}  // namespace

void SettleTable(Driver& driver) {
    // The level's start, with its deal and boosts, or a popup may hold the input for long; only the landing is timed.
    if (!driver.RunUntil([] { return IsLevelOver() || IsTableTakingTaps(); })) {
        throw DriveError("The table takes no taps");
    }
    const bool isSettled = driver.RunUntil(
        [] { return IsLevelOver() || (IsTableTakingTaps() && LookAtStrays().empty()); }, SETTLE_SECONDS);
    if (!isSettled) {
        throw DriveError("The table did not come to rest with the model's cards: " + WriteJson(LookAtStrays()));
    }
}

void Turn(Driver& driver, Arguments& arguments, Json& answer) {
    const bool isDraw = arguments.TakeIf("draw");
    const bool isUndone = arguments.TakeIf("undo");
    const model::ModelBase::Context* table = FindTable();
    if (!table) {
        throw DriveError("No level is on screen");
    }
    SettleTable(driver);
    std::optional<bot::Move> move = bot::ChooseMove(*table);
    if (isDraw) {
        move.reset();
        if (!table->Talon().TalonCards().empty()) {
            move = bot::Move{.kind = bot::Move::eKind::TALON};
        }
    }
    std::optional<Vec2> point;
    if (move) {
        const int cardId =
            move->kind == bot::Move::eKind::TALON ? table->Talon().TalonCards().back()->Id() : move->cardId;
        answer["card"] = cardId;
        point = CardTapPoint(cardId);
    } else {
        // A run still open hides the end button: its own button banks it first.
        answer["card"] = nullptr;
        point = FindTapPointOf<game::IEndGameBtn>();
        if (!point) {
            point = FindTapPointOf<game::IEndComboButton>();
        }
    }
    if (!point) {
        throw DriveError("The bot's move cannot be tapped");
    }
    driver.Tap(*point);
    if (isUndone) {
        // As soon as the turn lets go of the input, with the card still in the air.
        if (!driver.RunUntil(IsTableTakingTaps, INPUT_RELEASE_SECONDS)) {
            throw DriveError("The turn did not release the input");
        }
        answer["inFlight"] = !LookAtStrays().empty();
        const std::optional<Vec2> undo = FindTapPointOf<game::IUndoBtn>();
        if (!undo) {
            throw DriveError("The undo button cannot be tapped");
        }
        driver.Tap(*undo);
    }
    SettleTable(driver);
}

void Settle(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) {
    SettleTable(driver);
}

}  // namespace ottra::drive
