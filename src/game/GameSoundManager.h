/*
 * Holds the state that the sound handlers keep between events, together with the sound counts and
 * delays they work with. The counts must match the numbered sound names, since the names are built
 * from them at run time.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/IGameMediator.h"
#include "game/managers/IGameCoinManager.h"
#include "game/managers/IGameLeftCardsManager.h"
#include "game/managers/IGameSoundManager.h"
#include "game/managers/IGameWildManager.h"
#include "game/managers/ModelEvents.h"
#include "game/view/hud/IGameAwardVisualManager.h"
#include "profile/managers/IGameProgressManager.h"

namespace ottra::game {

/// Turns the level's events into sounds, and plays the level's music.
class GameSoundManager final : public Component, public IGameSoundManager {
public:
    // Starting, stopping and the check for a running loop must all use this same name.
    static constexpr const char* DOVE_IDLE = "DoveIdle";
    // Also the upper limit for the combo index, so longer combos repeat the last sound.
    static constexpr int CHAIN_SOUNDS = 10;  ///< "Chain1" to "Chain10".
    static constexpr int ARC_SOUNDS = 2;     ///< "arc1", "arc2".
    static constexpr int LYRE_SOUNDS = 5;    ///< "lyre_0" to "lyre_4".
    // Seconds from the event to its sound.
    static constexpr float BOOST_CUT_DELAY = 0.35f;
    static constexpr float LOCK_BROKEN_DELAY = 0.25f;
    static constexpr float LYRE_DELAY = 1;
    static constexpr float DOVE_PICK_UP_DELAY = 1;

private:
    void OnStart() override;
    void OnDestroy() override;

    void SubscribeToModel(GameEvents& events);
    void SubscribeToLevel();
    void OnUIAppear();
    void OnCardMove(const model::ModelBase::CardViewPtr& card, eCardPlace from, eCardPlace to);
    void OnDoveChangeState(bool isOnScreen);
    void OnSoundCombo(int index);
    void OnBoostAppear(model::eBoost boost);

    // Static, so handlers that capture nothing can call it.
    static void Play(const std::string& name);
    void PlayLater(float delay, std::string name);

    DIVar<model::IEventManager> _eventManager;
    DIVar<IGameCoinManager> _gameCoinManager;
    DIVar<IGameLeftCardsManager> _gameLeftCardsManager;
    DIVar<IGameMediator> _gameMediator;
    DIVar<IGameWildManager> _gameWildManager;
    DIVar<IGameAwardVisualManager> _gameAwardVisualManager;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    // Flips since the last flip sound; between events it is 0 or 1.
    int _cardFlipCounter = 0;
    // False only between the start and the end of the windmill boost.
    bool _playChain = true;
    // Kept so that `OnUIAppear` can end the counting.
    Subscription _flipCounter;
    // Active only between the start and the end of adding cards to the talon.
    Subscription _cardCreate;
};

}  // namespace ottra::game
