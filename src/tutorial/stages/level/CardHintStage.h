#pragma once

#include "game/IGameMediator.h"
#include "game/IViewModelWrapper.h"
#include "game/view/places/IField.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/player/ITutorialPlayer.h"
#include "ui/screen/CoordConverter.h"

namespace ottra::tutorial {

/// What the lessons of the first two levels share: they show for the whole level, from the end of its start sequence
/// to its win, and point an arrow at a card that can be played once the table has been still for a while.
class CardHintStage : public TutorialStage {
public:
    static constexpr float TIME_TO_SHOW_HINT = 3;  ///< Seconds of a still table, with no arrow, before the next one.

    std::vector<eTutorialEnviroment> Enviroment() const override { return {eTutorialEnviroment::LEVEL}; }

protected:
    explicit CardHintStage(float timeToShowArrow) : _timeToShowArrow(timeToShowArrow) {}

    /// Subscribes to the level's start and win and to the model's moves and found cards.
    void SubscribeLevel();
    void UnsubscribeLevel();

    /// Asks the model for a playable card whenever the table has been still for `TIME_TO_SHOW_HINT`.
    Routine HintRoutine();
    /// Whether the next arrow must wait longer, besides the model being busy.
    virtual bool IsHintHeldBack() const { return false; }

    virtual void OnTutorialFindNextCard(const model::ModelBase::CardViewPtr& card, const model::CardPos& pos) = 0;
    virtual void OnCardMove(const model::ModelBase::CardViewPtr& card, model::eCardPlace from,
                            model::eCardPlace to) = 0;

    /// Replaces the arrow by one at a field card; null player, nothing.
    void ShowArrowAt(const model::ModelBase::CardViewPtr& card, const model::CardPos& pos, OrangeArrow::eState state);
    void DestroyArrow();
    /// Replaces the arrow when the screen turns, so that it never points at the card's old place.
    void OnResolutionChange();

    Ref<ITutorialPlayer> _player;
    Ref<IElement> _arrow;
    float _timeToShowArrow;  ///< Seconds.

    DIVar<game::IGameMediator> _gameMediator;
    DIVar<game::IViewModelWrapper> _viewModelWrapper;
    DIVar<ICoordConverter> _coordConverter;
    DIVar<game::IField> _field;
};

}  // namespace ottra::tutorial
