#pragma once

#include <functional>
#include <optional>

#include "base/Event.h"
#include "model/special/Vocabulary.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::game {

class IModelLocker;

/// The game scene's only handle on the level's model. Every action that changes the table goes through here: it
/// becomes a turn of the model, which is stepped as fast as the model lock allows, several steps a frame while no view
/// holds the lock.
///
/// An action returns once the model has refused it or the first pass of stepping is over. Its result arrives only
/// through the model's events and the callback, which runs when the turn has ended and the lock is free (possibly
/// before the call returns). While a turn runs, input is locked under `LOCKER`, and a new action is refused.
class IViewModelWrapper {
public:
    using Action = std::function<void()>;

    static constexpr const char* LOCKER = "ViewModelWrapper";

    virtual ~IViewModelWrapper() = default;

    /// After every completed action, after its callback.
    virtual const Event<>& OnSimulationCompleteDebug() const = 0;
    /// From the start of an accepted action until just before its callback.
    virtual bool IsBusy() const = 0;
    virtual IModelLocker& Locker() const = 0;
    /// Where views and managers subscribe to the model's events: `EventManager().Get<IGameEvents>()`.
    virtual const model::IEventManager& EventManager() const = 0;
    /// The same as `EventManager().Get<model::ModelTriPeaks::IGameEvents>()`.
    virtual model::ModelTriPeaks::IGameEvents& Events() const = 0;

    /// Deals the level. Only the level start sequence calls it.
    virtual void AddFirstCards(const model::LevelStart& start, Action clbk) = 0;
    /// CUT, WIND_MILL or WILD_CARDS; any other value is reported and does nothing.
    virtual void UseBoost(model::eBoost boost, Action clbk) = 0;
    /// False, with nothing changed, when there is nothing to undo.
    virtual bool Undo() = 0;
    virtual void AddWildCardToTalon() = 0;
    virtual void AddCardsToTalon(int count) = 0;
    virtual void Turn_ClickOnField(int cardId) = 0;
    virtual void Turn_ClickOnTalon() = 0;
    virtual void Turn_ClickOnGoldenCard(int cardId) = 0;
    virtual void TutorialFindCardForNextUse() = 0;

    /// Restores the saved model state, if there is one; does not start stepping.
    virtual bool Load() = 0;
    /// Writes the model as it stands between two turns; during a turn, or before the deal, nothing.
    virtual void Save() = 0;
    /// Forgets the captured state and deletes the saved one.
    virtual void Clear() = 0;

    /// Where the wind-mill boost puts its card, counted from the top of the talon; empty for a random place.
    virtual void SetForcedWindmillTalonIndex(std::optional<int> index) = 0;
    /// How many chains the player has closed by drawing in this level.
    virtual int QueueOfChainsDisplacement() const = 0;
};

}  // namespace ottra::game
