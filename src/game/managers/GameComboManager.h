#pragma once

#include <optional>

#include "conf/Conf.h"
#include "engine/scene/Component.h"
#include "game/IViewModelWrapper.h"
#include "game/managers/IGameComboManager.h"
#include "game/managers/IGamePearlManager.h"
#include "game/managers/ModelEvents.h"
#include "model/tripeaks/score/ComboCount.h"

namespace ottra::game {

/// Counts runs of field cards between two draws. A draw closes the run; undoing it reopens that very run.
///
/// It counts nothing at all in a level that starts before pearls are earned.
class GameComboManager final : public Component, public IGameComboManager {
public:
    /// Held for the second between the end-combo action and its draw.
    static constexpr const char* COMPLETE_COMBO_LOCK = "IGameComboManager.CompleteCombo";
    static constexpr float COMPLETE_COMBO_DRAW_DELAY = 1;  ///< Seconds.

    void Disable() override { _isDisabled = true; }
    bool IsDisabled() const override { return _isDisabled; }
    bool IsComboActive() const override { return Count().IsActive(); }
    int Combo() const override { return Count().Value(); }
    const Event<bool>& OnComboUpdate() const override { return _onComboUpdate; }
    void CompleteCombo() override;
    const Event<int>& OnCompleteCombo() const override { return _onCompleteCombo; }
    const Event<int>& OnUnCompleteCombo() const override { return _onUnCompleteCombo; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnCardMove(eCardPlace from, eCardPlace to);
    void OnGameState(int talonCardCount, int fieldCardCount);
    /// Tells the run's listeners and the pearls what a step did.
    void Raise(const model::ComboCount::Change& change);
    /// Made on first use, with the configuration's start length, since others may ask before this object starts.
    model::ComboCount& Count() const;

    DIVar<model::IEventManager> _eventManager;
    DIVar<IViewModelWrapper> _viewModelWrapper;
    DIVar<conf::IConf> _conf;
    DIVar<IGamePearlManager> _gamePearlManager;
    bool _isDisabled = false;
    bool _isUndo = false;
    int _talonCardsCounter = 0;
    bool _isDrawPending = false;  ///< The end-combo action's draw is still to come.
    mutable std::optional<model::ComboCount> _count;
    Event<bool> _onComboUpdate;
    Event<int> _onCompleteCombo;
    Event<int> _onUnCompleteCombo;
};

}  // namespace ottra::game
