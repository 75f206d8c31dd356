/*
 * Answers star queries from a score fed by game states and combo events. Nothing is cached here:
 * points, stars and progress are worked out by `_score` when asked.
 */
#pragma once

#include "conf/Conf.h"
#include "engine/scene/Component.h"
#include "game/managers/IGameComboManager.h"
#include "game/managers/IGameStarManager.h"
#include "game/managers/ModelEvents.h"
#include "model/tripeaks/score/StarScore.h"
#include "profile/managers/IGameProgressManager.h"

namespace ottra::game {

/// Scores the level as it is played (`model::StarScore`), against the current level's star factors.
class GameStarManager final : public Component, public IGameStarManager {
public:
    // The argument says whether combos count. It is read from the combo manager on every call, so
    // disabling combos in mid-level takes effect at the next query without an event.
    int StarPoints() const override { return _score.Points(!_comboManager->IsDisabled()); }
    int Stars() const override { return _score.Stars(!_comboManager->IsDisabled()); }
    float StarsProgress() const override { return _score.Progress(!_comboManager->IsDisabled()); }
    const Event<>& OnUpdateState() const override { return _onUpdateState; }

private:
    void OnStart() override;
    void OnGameState(int talonCardCount, int fieldCardCount);

    DIVar<model::IEventManager> _eventManager;
    DIVar<IGameComboManager> _comboManager;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<conf::IConf> _conf;
    model::StarScore _score;
    Event<> _onUpdateState;
};

}  // namespace ottra::game
