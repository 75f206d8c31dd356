#pragma once

#include <array>
#include <vector>

#include "conf/Conf.h"
#include "engine/scene/Component.h"
#include "game/managers/IGameComboManager.h"
#include "game/managers/IGameStarManager.h"
#include "game/managers/ModelEvents.h"
#include "profile/managers/GameProgressManager.h"

namespace ottra::game {

/// Scores cleared cards, closed combos, a cleared table and the talon cards left, against three caps that are
/// multiples of the cards dealt.
class GameStarManager final : public Component, public IGameStarManager {
public:
    static constexpr int SMALL_COMBO_POINTS = 10;
    static constexpr int BIG_COMBO_POINTS = 20;
    static constexpr int BIG_COMBO = 10;  ///< The closed value from which a combo scores big.
    static constexpr int CLEARED_TABLE_POINTS = 8;

    int StarPoints() const override;
    int Stars() const override { return static_cast<int>(StarsProgress()); }
    float StarsProgress() const override;
    const Event<>& OnUpdateState() const override { return _onUpdateState; }

private:
    void OnStart() override;
    void OnGameState(int talonCardCount, int fieldCardCount);

    DIVar<model::IEventManager> _eventManager;
    DIVar<IGameComboManager> _comboManager;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<conf::IConf> _conf;
    std::vector<int> _combos;
    int _talonCardsCount = 0;
    int _fieldInitialCardCount = -1;
    int _fieldCurrentCardCount = 0;
    std::array<float, 3> _starCaps{};
    Event<> _onUpdateState;
};

}  // namespace ottra::game
