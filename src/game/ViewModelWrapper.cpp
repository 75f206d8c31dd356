/*
 * Turns actions on the table into turns of the model and steps each one to its end. An action
 * first asks the model, whose answer says whether the turn was accepted; `StartIf` drops a refused
 * one, and `Simulate` marks the wrapper busy and starts `Step`. That routine calls `Exec` until
 * nothing is left and no view holds the model lock.
 */
#include "game/ViewModelWrapper.h"

#include "base/Assert.h"
#include "game/GameDataSaver.h"
#include "platform/Platform.h"
#include "ui/InputLock.h"

namespace ottra::game {

ViewModelWrapper::ViewModelWrapper()
    : _locker(std::make_unique<ModelLocker>()),
      _model(std::make_unique<model::ModelTriPeaks>([] { return platform::Current().random.NextUint(); })),
      _gameDataSaver(std::make_unique<GameDataSaver>()) {}

ViewModelWrapper::~ViewModelWrapper() = default;

void ViewModelWrapper::OnDestroy() {
    // A scene left in the middle of a turn must not leave the next scene without input.
    if (_isBusy) {
        InputLock::UnLockAll(LOCKER);
        _isBusy = false;
    }
}

void ViewModelWrapper::AddFirstCards(const model::LevelStart& start, Action clbk) {
    _model->Turn_Init(start);
    _isDealt = true;
    Simulate(std::move(clbk));
}

void ViewModelWrapper::UseBoost(model::eBoost boost, Action clbk) {
    switch (boost) {
        case model::eBoost::CUT: StartIf(_model->Turn_UseBootCut(), std::move(clbk)); return;
        // Using the boost does not clear the forced index; it stays until it is set again.
        case model::eBoost::WIND_MILL:
            StartIf(_model->Turn_UseBoostWindMill(_forcedWindmillTalonIndex), std::move(clbk));
            return;
        case model::eBoost::WILD_CARDS: StartIf(_model->Turn_UseBoostWildCards(), std::move(clbk)); return;
    }
    Assert::Check(false, "ViewModelWrapper.UseBoost: unknown boost {}", static_cast<int>(boost));
}

bool ViewModelWrapper::Undo() {
    if (!_model->IsCanUndo() || !_model->CreateUndo()) {
        return false;
    }
    Simulate(nullptr);
    return true;
}

void ViewModelWrapper::AddWildCardToTalon() {
    StartIf(_model->Turn_AddWildCardToTalon());
}

void ViewModelWrapper::AddCardsToTalon(int count) {
    StartIf(_model->Turn_AddCardsToTalon(count));
}

void ViewModelWrapper::Turn_ClickOnField(int cardId) {
    StartIf(_model->Turn_ClickOnField(cardId));
}

void ViewModelWrapper::Turn_ClickOnTalon() {
    StartIf(_model->Turn_ClickOnTalon());
}

void ViewModelWrapper::Turn_ClickOnGoldenCard(int cardId) {
    StartIf(_model->Turn_ClickOnGoldCard(cardId));
}

void ViewModelWrapper::TutorialFindCardForNextUse() {
    StartIf(_model->Turn_TutorialFindCardForNextUse());
}

bool ViewModelWrapper::Load() {
    const std::optional<Msg<>> saved = _gameDataSaver->Load();
    // On failure `_isDealt` keeps its value, so a wrapper that has dealt nothing still refuses to
    // save.
    if (!saved || !_model->Turn_Restore(*saved)) {
        return false;
    }
    _isDealt = true;
    return true;
}

void ViewModelWrapper::Save() {
    if (_isDealt && !_isBusy) {
        _gameDataSaver->Save(_model->Serialize());
    }
}

void ViewModelWrapper::Clear() {
    _gameDataSaver->Clear();
}

void ViewModelWrapper::StartIf(bool isAccepted, Action clbk) {
    if (isAccepted) {
        Simulate(std::move(clbk));
    }
}

void ViewModelWrapper::Simulate(Action clbk) {
    Assert::Check(!_isBusy, "ViewModelWrapper.Simulate: _execCoroutine != null");
    // Set before the routine starts, because a turn may run to its end inside `StartRoutine`;
    // setting it afterwards would leave it true for good.
    _isBusy = true;
    StartRoutine(Step(std::move(clbk)));
}

Routine ViewModelWrapper::Step(Action clbk) {
    InputLock::LockAll(LOCKER);
    bool isMore = _model->Exec();
    for (;;) {
        // The lock is tested before `isMore`, so a turn whose last step began an animation does
        // not end until the view lets go.
        if (_locker->IsLock()) {
            co_await NextFrame{};
        } else if (isMore) {
            isMore = _model->Exec();
        } else {
            break;
        }
    }
    InputLock::UnLockAll(LOCKER);
    // Cleared before the callback, which may then start the next action without failing the check
    // in `Simulate`.
    _isBusy = false;
    if (clbk) {
        clbk();
    }
    // If the callback has started another action, `IsBusy` may be true again by the time listeners
    // hear this.
    _onSimulationCompleteDebug.Raise();
}

}  // namespace ottra::game
