#pragma once

#include <optional>

#include "base/Lifetime.h"
#include "game/IModelLocker.h"
#include "game/IViewModelWrapper.h"
#include "model/engine/EventManager.h"
#include "model/tripeaks/GameEvents.h"

namespace ottra::test {

/// The model lock, as a target that references can watch.
class LockerStandIn final : public game::IModelLocker, public Lifetime {
public:
    void Lock(std::string_view id) override { _locks.Lock(id); }
    void Unlock(std::string_view id) override { _locks.Unlock(id); }
    bool IsLock() const override { return _locks.IsLock(); }

private:
    game::ModelLocker _locks;
};

/// A level's model that plays nothing: it raises only the events that a test raises, and holds a real lock.
class ModelStandIn final : public game::IViewModelWrapper, public Lifetime {
public:
    const Event<>& OnSimulationCompleteDebug() const override { return _onComplete; }
    bool IsBusy() const override { return false; }
    game::IModelLocker& Locker() const override { return locker; }
    const model::IEventManager& EventManager() const override { return _eventManager; }
    model::ModelTriPeaks::IGameEvents& Events() const override { return events; }
    void AddFirstCards(const model::LevelStart& /*start*/, Action /*clbk*/) override {}
    void UseBoost(model::eBoost /*boost*/, Action /*clbk*/) override {}
    bool Undo() override { return false; }
    void AddWildCardToTalon() override {}
    void AddCardsToTalon(int /*count*/) override {}
    void Turn_ClickOnField(int /*cardId*/) override {}
    void Turn_ClickOnTalon() override {}
    void Turn_ClickOnGoldenCard(int /*cardId*/) override {}
    void TutorialFindCardForNextUse() override {}
    bool Load() override { return false; }
    void Save() override {}
    void Clear() override {}
    void SetForcedWindmillTalonIndex(std::optional<int> /*index*/) override {}
    int QueueOfChainsDisplacement() const override { return 0; }

    mutable LockerStandIn locker;
    mutable model::ModelTriPeaks::GameEvents events;

private:
    Event<> _onComplete;
    model::EventManager _eventManager;
};

}  // namespace ottra::test
