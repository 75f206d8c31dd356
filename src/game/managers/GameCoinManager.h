#pragma once

#include <vector>

#include "conf/Conf.h"
#include "engine/scene/Component.h"
#include "game/managers/IGameCoinManager.h"
#include "game/managers/IGameStateManager.h"
#include "game/managers/ModelEvents.h"
#include "model/tripeaks/score/LevelCoins.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/IGameProgressManager.h"
#include "profile/managers/MetaCoins.h"

namespace ottra::game {

/// Pays the player what the level's rules (`model::LevelCoins`) give: the cards of each run as they go, after a win
/// the talon cards left, top first, while they fly off, and at the end the level-cleared bonus.
class GameCoinManager final : public Component, public IGameCoinManager {
public:
    int CollectedCoins() const override { return _coins.Collected(); }
    int LevelClearedCoins() const override { return _levelClearedCoins; }
    void CalculateResult() override;
    const Event<const TalonReward&>& OnTalonReward() const override { return _onTalonReward; }
    const Event<int, int>& OnCardPickup() const override { return _onCardPickup; }
    const Event<int>& OnSoundCombo() const override { return _onSoundCombo; }

private:
    void OnStart() override;
    void OnCardRemovedFromField(const model::ModelBase::CardViewPtr& card);
    void OnUndoCardRemovedFromField(const model::ModelBase::CardViewPtr& card);
    void OnCardMove(eCardPlace from, eCardPlace to);
    void OnUpdateTalonState(const std::vector<model::ModelBase::CardViewPtr>& cards);
    void OnGameComplete(eGameComplete value);
    void RaiseTalonReward();
    int PayNextTalonCard();
    void Pay(int amount);
    const conf::ConfLevel& Level() const;

    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<conf::IConf> _config;
    DIVar<IGameStateManager> _stateManager;
    DIVar<model::IEventManager> _eventManager;
    DIVar<profile::ICoinsManagerWritable> _coinsManager;
    DIVar<profile::IMetaCoinsGlobalContainer> _metaCoinsGlobalContainer;
    model::LevelCoins _coins;
    std::vector<eCard> _talonCards;  ///< The top card last.
    int _levelClearedCoins = 0;
    bool _isCutActive = false;
    int _soundCombo = 1;
    bool _isInTurn = false;
    /// The win came inside a turn: the talon is paid from that turn's own last word on the talon.
    bool _isTalonRewardDue = false;
    bool _isTalonRewarded = false;
    Event<const TalonReward&> _onTalonReward;
    Event<int, int> _onCardPickup;
    Event<int> _onSoundCombo;
};

}  // namespace ottra::game
