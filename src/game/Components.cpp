/*
 * Ties component classes to the strings under which a registry knows them, so that data can ask
 * for a component by name. It is one flat list without conditions or state of its own. The headers
 * are included because each Add call is given the class itself as its template argument.
 */
#include "game/Components.h"

#include "engine/schema/ComponentRegistry.h"
#include "game/AddCardsSettings.h"
#include "game/EndLevelStars.h"
#include "game/GameAnalyticsManager.h"
#include "game/GameDIContext.h"
#include "game/GameExitHandler.h"
#include "game/GameMediator.h"
#include "game/GameMenuBtn.h"
#include "game/GameSoundManager.h"
#include "game/ViewModelWrapper.h"
#include "game/managers/GameCoinManager.h"
#include "game/managers/GameComboManager.h"
#include "game/managers/GameGoldenCardsManager.h"
#include "game/managers/GameInventoryManager.h"
#include "game/managers/GameLeftCardsManager.h"
#include "game/managers/GamePearlManager.h"
#include "game/managers/GameStarManager.h"
#include "game/managers/GameStateManager.h"
#include "game/managers/GameUndoManager.h"
#include "game/managers/GameWildManager.h"

namespace ottra::game {

// Scenes and layouts refer to the strings, not to the C++ types, so renaming a class leaves them
// working only while its string stays the same. A new component of this group needs its header
// above and a line here.
void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<GameDIContext>("GameDIContext");
    registry.Add<ViewModelWrapper>("ViewModelWrapper");
    registry.Add<GameMediator>("GameMediator");
    registry.Add<GameMenuBtn>("GameMenuBtn");
    registry.Add<GameExitHandler>("GameExitHandler");
    registry.Add<AddCardsSettings>("AddCardsSettings");
    // EndLevelStars::Create instantiates a layout and then expects this component on the result.
    registry.Add<EndLevelStars>("EndLevelStars");
    registry.Add<GameSoundManager>("GameSoundManager");
    registry.Add<GameAnalyticsManager>("GameAnalyticsManager");
    registry.Add<GameStateManager>("GameStateManager");
    registry.Add<GameComboManager>("GameComboManager");
    registry.Add<GameStarManager>("GameStarManager");
    registry.Add<GameCoinManager>("GameCoinManager");
    registry.Add<GamePearlManager>("GamePearlManager");
    registry.Add<GameUndoManager>("GameUndoManager");
    registry.Add<GameWildManager>("GameWildManager");
    registry.Add<GameLeftCardsManager>("GameLeftCardsManager");
    registry.Add<GameGoldenCardsManager>("GameGoldenCardsManager");
    registry.Add<GameInventoryManager>("GameInventoryManager");
}

}  // namespace ottra::game
