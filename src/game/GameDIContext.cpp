/*
 * Connects the scene's objects to the container that hands them out by interface. Describe lists
 * each reference under a text key, and OnBind publishes the same references, so the two functions
 * must cover the same members. Most references map to one interface, but the view model wrapper is
 * published under three and the position marker manager under two. A new object needs a member in
 * the header, an entry in Describe and a Bind call.
 */
#include "game/GameDIContext.h"

#include "engine/schema/Schema.h"
#include "game/IModelLocker.h"

namespace ottra::game {

// Each entry pairs a key with a pointer to a private member, so this has to be a member of the
// class to name them. The key is the member's name without the leading underscore. It is a plain
// string that the compiler does not compare with the member, so renaming a member leaves its key
// as it was.
void GameDIContext::Describe(Schema<GameDIContext>& schema) {
    schema.Field("viewModelWrapper", &GameDIContext::_viewModelWrapper);
    schema.Field("skinManager", &GameDIContext::_skinManager);
    schema.Field("inputEventSystem", &GameDIContext::_inputEventSystem);
    schema.Field("cardController", &GameDIContext::_cardController);
    schema.Field("gameStepsManager", &GameDIContext::_gameStepsManager);
    schema.Field("gameResolutionManager", &GameDIContext::_gameResolutionManager);
    schema.Field("coordConverter", &GameDIContext::_coordConverter);
    schema.Field("cardFactory", &GameDIContext::_cardFactory);
    schema.Field("gameUndoManager", &GameDIContext::_gameUndoManager);
    schema.Field("gameStarManager", &GameDIContext::_gameStarManager);
    schema.Field("gameAwardVisualManager", &GameDIContext::_gameAwardVisualManager);
    schema.Field("gameCoinManager", &GameDIContext::_gameCoinManager);
    schema.Field("gameWildManager", &GameDIContext::_gameWildManager);
    schema.Field("talon", &GameDIContext::_talon);
    schema.Field("field", &GameDIContext::_field);
    schema.Field("gameStateManager", &GameDIContext::_gameStateManager);
    schema.Field("gameUI", &GameDIContext::_gameUI);
    schema.Field("uiPositionMarkerManager", &GameDIContext::_uiPositionMarkerManager);
    schema.Field("scrollTable", &GameDIContext::_scrollTable);
    schema.Field("moveTable", &GameDIContext::_moveTable);
    schema.Field("wildBtn", &GameDIContext::_wildBtn);
    schema.Field("bloodsuckerFactory", &GameDIContext::_bloodsuckerFactory);
    schema.Field("ladderIndicator", &GameDIContext::_ladderIndicator);
    schema.Field("gameSoundManager", &GameDIContext::_gameSoundManager);
    schema.Field("gameMediator", &GameDIContext::_gameMediator);
    schema.Field("gameAnalyticsManager", &GameDIContext::_gameAnalyticsManager);
    schema.Field("gameMenuBtn", &GameDIContext::_gameMenuBtn);
    schema.Field("endGameBtn", &GameDIContext::_endGameBtn);
    schema.Field("addCardsBtn", &GameDIContext::_addCardsBtn);
    schema.Field("undoBtn", &GameDIContext::_undoBtn);
    schema.Field("gameComboManager", &GameDIContext::_gameComboManager);
    schema.Field("gamePearlManager", &GameDIContext::_gamePearlManager);
    schema.Field("gameGoldenCardsManager", &GameDIContext::_gameGoldenCardsManager);
    schema.Field("golden", &GameDIContext::_golden);
    schema.Field("pearlsPanel", &GameDIContext::_pearlsPanel);
    schema.Field("comboUIPanel", &GameDIContext::_comboUIPanel);
    schema.Field("endComboButton", &GameDIContext::_endComboButton);
    schema.Field("addCardsSettings", &GameDIContext::_addCardsSettings);
    schema.Field("doveStatus", &GameDIContext::_doveStatus);
}

void GameDIContext::OnBind() {
    // The member has the concrete class as its type, so it is converted to a reference to the
    // interface before it is bound.
    Bind<IViewModelWrapper>(Ref<IViewModelWrapper>(_viewModelWrapper));
    // The locker is reached through the wrapper, so its reference is made from the locker's
    // address and the wrapper's token. The test has to come first: with an empty wrapper there is
    // no object to ask for a locker, and null is bound instead.
    Bind<IModelLocker>(_viewModelWrapper ? Ref<IModelLocker>(&_viewModelWrapper->Locker(), _viewModelWrapper.Token())
                                         : nullptr);
    // Built like the locker's reference, with the same wrapper token and the same null when the
    // wrapper is empty.
    Bind<model::IEventManager>(
        _viewModelWrapper ? Ref<model::IEventManager>(&_viewModelWrapper->EventManager(), _viewModelWrapper.Token())
                          : nullptr);
    Bind<view::ISkinManager>(_skinManager);
    Bind<IInputEventSystem>(_inputEventSystem);
    Bind<ICardController>(_cardController);
    // The member and its key speak of steps, but users must ask for IGameLeftCardsManager to get
    // this object.
    Bind<IGameLeftCardsManager>(_gameStepsManager);
    Bind<IGameResolutionManager>(_gameResolutionManager);
    Bind<ICoordConverter>(_coordConverter);
    Bind<view::ICardFactory>(_cardFactory);
    Bind<IGameUndoManager>(_gameUndoManager);
    Bind<IGameStarManager>(_gameStarManager);
    Bind<IGameAwardVisualManager>(_gameAwardVisualManager);
    Bind<IGameCoinManager>(_gameCoinManager);
    Bind<IGameWildManager>(_gameWildManager);
    Bind<ITalon>(_talon);
    Bind<IField>(_field);
    Bind<IGameStateManager>(_gameStateManager);
    Bind<IGameUI>(_gameUI);
    Bind<IUIPositionMarkerManager>(_uiPositionMarkerManager);
    // The same object as in the binding before, this time under its writable interface. Users
    // choose between the two by the type they ask for.
    Bind<IUIPositionMarkerManagerWritable>(_uiPositionMarkerManager.As<IUIPositionMarkerManagerWritable>());
    Bind<IScrollTable>(_scrollTable);
    Bind<IMoveTable>(_moveTable);
    Bind<IWildBtn>(_wildBtn);
    Bind<view::IBloodsuckerFactory>(_bloodsuckerFactory);
    Bind<ILadderIndicator>(_ladderIndicator);
    Bind<IGameSoundManager>(_gameSoundManager);
    Bind<IGameMediator>(_gameMediator);
    Bind<IGameAnalyticsManager>(_gameAnalyticsManager);
    Bind<IGameMenuBtn>(_gameMenuBtn);
    Bind<IEndGameBtn>(_endGameBtn);
    Bind<IAddCardsBtn>(_addCardsBtn);
    Bind<IUndoBtn>(_undoBtn);
    Bind<IGameComboManager>(_gameComboManager);
    Bind<IGamePearlManager>(_gamePearlManager);
    Bind<IGameGoldenCardsManager>(_gameGoldenCardsManager);
    Bind<IGolden>(_golden);
    Bind<IPearlsPanel>(_pearlsPanel);
    Bind<IComboUIPanel>(_comboUIPanel);
    Bind<IEndComboButton>(_endComboButton);
    // GameMediator asks for this object as IAddCards, then uses As to see whether it also offers
    // model::IAddCardSettings.
    Bind<IAddCards>(_addCardsSettings);
    Bind<IDoveStatus>(_doveStatus);
}

}  // namespace ottra::game
