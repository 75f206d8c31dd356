#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/managers/IGameCoinManager.h"
#include "game/view/hud/IGameAwardVisualManager.h"

namespace ottra::game {

class IField;
class IGameComboManager;
class IGameStarManager;
class ITalon;

/// Tells the effects where coins and stars appear and when the star bars move, and after a win counts the talon's
/// cards one by one, faster once the player taps.
class GameAwardVisualManager final : public Component, public IGameAwardVisualManager {
public:
    static constexpr float HURRIED_TIME_SCALE = 0.22f;
    static constexpr Vec2 TALON_AWARD_OFFSET = {0, 200};  ///< From a counted card to where its awards appear.

    static void Describe(Schema<GameAwardVisualManager>& schema);

    bool IsEnd() const override { return _isEnd; }
    const Event<float>& OnStarProgressChanged() const override { return _onStarProgressChanged; }
    const Event<Vec2, float>& OnStarSpawned() const override { return _onStarSpawned; }
    const Event<Vec2, int>& OnCoinSpawned() const override { return _onCoinSpawned; }
    const Event<int>& OnCombo() const override { return _onCombo; }
    const Event<>& OnTalonCardRemoved() const override { return _onTalonCardRemoved; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnUpdateStars();
    void OnCompleteCombo(int clearComboValue);
    void OnCardPickup(int cardId, int coins);
    void OnTalonReward(const IGameCoinManager::TalonReward& reward);
    float TimeScale() const { return _increaseTime ? HURRIED_TIME_SCALE : 1.0f; }

    DIVar<IField> _field;
    DIVar<ITalon> _talon;
    DIVar<IGameCoinManager> _coinManager;
    DIVar<IGameStarManager> _starManager;
    DIVar<IGameComboManager> _comboManager;
    bool _isEnd = false;
    bool _animationStarted = false;
    bool _increaseTime = false;
    Event<float> _onStarProgressChanged;
    Event<Vec2, float> _onStarSpawned;
    Event<Vec2, int> _onCoinSpawned;
    Event<int> _onCombo;
    Event<> _onTalonCardRemoved;
};

}  // namespace ottra::game
