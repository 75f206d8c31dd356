#pragma once

#include <set>

#include "engine/scene/Component.h"
#include "game/IViewModelWrapper.h"
#include "game/managers/IGameInventoryManager.h"
#include "game/managers/ModelEvents.h"

namespace ottra::game {

/// Shows the found-quest-item popup the first time a quest item is taken, holding the model until it is closed.
class GameInventoryManager final : public Component, public IGameInventoryManager {
public:
    static constexpr float POPUP_DELAY = 1.1f;  ///< Seconds from the take to the popup, with input locked.

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnCardMove(const model::ModelBase::CardViewPtr& card, eCardPlace to);
    void ShowPopup(model::eQuestItem item);
    void OnPopupClosed();

    DIVar<model::IEventManager> _eventManager;
    DIVar<IViewModelWrapper> _viewModelWrapper;
    std::set<int> _itemsTaken;
    bool _isInputLocked = false;
};

}  // namespace ottra::game
