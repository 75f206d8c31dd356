#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "game/IGameDataSaver.h"
#include "game/IModelLocker.h"
#include "game/IViewModelWrapper.h"

namespace ottra::game {

/// Owns the level's model and steps its turns, one routine per accepted action. Steps run back to back within a frame
/// until a view takes the model lock or the turn ends; while the lock is held the routine tries again each frame.
class ViewModelWrapper final : public Component, public IViewModelWrapper {
public:
    ViewModelWrapper();
    ~ViewModelWrapper() override;

    const Event<>& OnSimulationCompleteDebug() const override { return _onSimulationCompleteDebug; }
    bool IsBusy() const override { return _isBusy; }
    IModelLocker& Locker() const override { return *_locker; }
    const model::IEventManager& EventManager() const override { return _model->EventManager(); }
    model::ModelTriPeaks::IGameEvents& Events() const override { return _model->Events(); }

    void AddFirstCards(const model::LevelStart& start, Action clbk) override;
    void UseBoost(model::eBoost boost, Action clbk) override;
    bool Undo() override;
    void AddWildCardToTalon() override;
    void AddCardsToTalon(int count) override;
    void Turn_ClickOnField(int cardId) override;
    void Turn_ClickOnTalon() override;
    void Turn_ClickOnGoldenCard(int cardId) override;
    void TutorialFindCardForNextUse() override;

    bool Load() override;
    /// Writes the model as it stands between two turns; during a turn, or before the deal, nothing.
    void Save() override;
    void Clear() override;

    void SetForcedWindmillTalonIndex(std::optional<int> index) override { _forcedWindmillTalonIndex = index; }
    int QueueOfChainsDisplacement() const override { return _model->QueueOfChainsDisplacement(); }

    /// The model itself, for tests and the driver.
    const model::ModelTriPeaks& Model() const { return *_model; }

private:
    void OnDestroy() override;

    /// Steps the turn that the model has just accepted, if it has.
    void StartIf(bool isAccepted, Action clbk = nullptr);
    void Simulate(Action clbk);
    Routine Step(Action clbk);

    std::unique_ptr<IModelLocker> _locker;
    std::unique_ptr<model::ModelTriPeaks> _model;
    std::unique_ptr<IGameDataSaver> _gameDataSaver;
    bool _isBusy = false;
    bool _isDealt = false;
    std::optional<int> _forcedWindmillTalonIndex;
    Event<> _onSimulationCompleteDebug;
};

}  // namespace ottra::game
