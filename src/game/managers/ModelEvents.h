#pragma once

#include "core/DI.h"
#include "model/engine/EventManager.h"
#include "model/tripeaks/GameEvents.h"

namespace ottra::game {

using GameEvents = model::ModelTriPeaks::IGameEvents;
using model::eCard;
using model::eCardPlace;

/// The model's events, found through the scene's registry.
inline GameEvents& ModelEvents(const DIVar<model::IEventManager>& eventManager) {
    return *eventManager->Get<GameEvents>();
}

}  // namespace ottra::game
