/*
 * Holds the references through which the separate parts of a level find each other. The class has
 * no getters: Describe names the members to the schema, and OnBind passes them on as bindings,
 * which users such as GameMediator receive in their DIVar fields. Users therefore depend on
 * interfaces, and an object can be exchanged for another implementation without changing them.
 */
#pragma once

#include "core/DIContext.h"
#include "game/IAddCards.h"
#include "game/IGameMediator.h"
#include "game/IGameMenuBtn.h"
#include "game/ViewModelWrapper.h"
#include "game/managers/IGameAnalyticsManager.h"
#include "game/managers/IGameCoinManager.h"
#include "game/managers/IGameComboManager.h"
#include "game/managers/IGameGoldenCardsManager.h"
#include "game/managers/IGameLeftCardsManager.h"
#include "game/managers/IGamePearlManager.h"
#include "game/managers/IGameSoundManager.h"
#include "game/managers/IGameStarManager.h"
#include "game/managers/IGameStateManager.h"
#include "game/managers/IGameUndoManager.h"
#include "game/managers/IGameWildManager.h"
#include "game/view/cards/IBloodsuckerFactory.h"
#include "game/view/cards/ICardFactory.h"
#include "game/view/cards/ISkinManager.h"
#include "game/view/controller/ICardController.h"
#include "game/view/hud/IAddCardsBtn.h"
#include "game/view/hud/IComboUIPanel.h"
#include "game/view/hud/IDoveStatus.h"
#include "game/view/hud/IEndComboButton.h"
#include "game/view/hud/IEndGameBtn.h"
#include "game/view/hud/IGameAwardVisualManager.h"
#include "game/view/hud/IGameUI.h"
#include "game/view/hud/ILadderIndicator.h"
#include "game/view/hud/IPearlsPanel.h"
#include "game/view/hud/IUIPositionMarkerManager.h"
#include "game/view/hud/IUndoBtn.h"
#include "game/view/hud/IWildBtn.h"
#include "game/view/places/IField.h"
#include "game/view/places/IGolden.h"
#include "game/view/places/ITalon.h"
#include "game/view/routing/IInputEventSystem.h"
#include "game/view/table/IMoveTable.h"
#include "game/view/table/IScrollTable.h"
#include "ui/screen/CoordConverter.h"
#include "ui/screen/GameResolutionManager.h"

namespace ottra::game {

/// Publishes the game scene's objects under their interfaces, from the moment it wakes until the scene goes. It must
/// be the scene's first object. A reference left empty in the scene is bound as empty: its users find nothing.
class GameDIContext final : public DIContext {
public:
    // Needs no instance, since it works with pointers to members and not with their values. Each
    // reference below has one entry in it.
    static void Describe(Schema<GameDIContext>& schema);

private:
    // Makes all the Bind calls of this class. It follows the wrapper reference to reach the locker
    // and the event manager, so the references must be filled before it runs.
    void OnBind() override;

    // The one member held by its concrete class. Three bindings come from it: the wrapper itself,
    // its locker and its event manager, so leaving it empty empties all three.
    Ref<ViewModelWrapper> _viewModelWrapper;
    Ref<view::ISkinManager> _skinManager;
    Ref<IInputEventSystem> _inputEventSystem;
    Ref<ICardController> _cardController;
    Ref<IGameLeftCardsManager> _gameStepsManager;
    Ref<IGameResolutionManager> _gameResolutionManager;
    Ref<ICoordConverter> _coordConverter;
    Ref<view::ICardFactory> _cardFactory;
    Ref<IGameUndoManager> _gameUndoManager;
    Ref<IGameStarManager> _gameStarManager;
    Ref<IGameAwardVisualManager> _gameAwardVisualManager;
    Ref<IGameCoinManager> _gameCoinManager;
    Ref<IGameWildManager> _gameWildManager;
    Ref<ITalon> _talon;
    Ref<IField> _field;
    Ref<IGameStateManager> _gameStateManager;
    Ref<IGameUI> _gameUI;
    // Published twice from this one reference, as declared and as
    // IUIPositionMarkerManagerWritable. The second comes from a conversion, so the object put here
    // has to implement both interfaces.
    Ref<IUIPositionMarkerManager> _uiPositionMarkerManager;
    Ref<IScrollTable> _scrollTable;
    Ref<IMoveTable> _moveTable;
    Ref<IWildBtn> _wildBtn;
    Ref<view::IBloodsuckerFactory> _bloodsuckerFactory;
    Ref<ILadderIndicator> _ladderIndicator;
    Ref<IGameSoundManager> _gameSoundManager;
    // The mediator is also a user of these bindings: its own fields ask for interfaces such as
    // IGameUI and ICardController.
    Ref<IGameMediator> _gameMediator;
    Ref<IGameAnalyticsManager> _gameAnalyticsManager;
    Ref<IGameMenuBtn> _gameMenuBtn;
    Ref<IEndGameBtn> _endGameBtn;
    Ref<IAddCardsBtn> _addCardsBtn;
    Ref<IUndoBtn> _undoBtn;
    Ref<IGameComboManager> _gameComboManager;
    Ref<IGamePearlManager> _gamePearlManager;
    Ref<IGameGoldenCardsManager> _gameGoldenCardsManager;
    Ref<IGolden> _golden;
    Ref<IPearlsPanel> _pearlsPanel;
    Ref<IComboUIPanel> _comboUIPanel;
    Ref<IEndComboButton> _endComboButton;
    // Held as IAddCards although dealing a level needs model::IAddCardSettings. GameMediator
    // converts it, and if the conversion gives nothing the level starts without these settings.
    Ref<IAddCards> _addCardsSettings;
    Ref<IDoveStatus> _doveStatus;
};

}  // namespace ottra::game
