#pragma once

#include "engine/scene/Component.h"
#include "game/managers/IGameGoldenCardsManager.h"
#include "game/managers/ModelEvents.h"
#include "profile/managers/GoldenCardsManager.h"

namespace ottra::game {

/// Keeps the profile's golden cards equal to the reserve: a card that enters it is stored for later levels, one that
/// leaves it is taken out again.
class GameGoldenCardsManager final : public Component, public IGameGoldenCardsManager {
private:
    void OnStart() override;
    void OnCardMove(const model::ModelBase::CardViewPtr& card, eCardPlace from, eCardPlace to);

    DIVar<model::IEventManager> _eventManager;
    DIVar<profile::IGoldenCardsManagerWritable> _goldenCardsManager;
    bool _isUndo = false;
};

}  // namespace ottra::game
