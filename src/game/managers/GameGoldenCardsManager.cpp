/*
 * Mirrors moves of golden cards into and out of their container to the profile, after noting the
 * level's start there. The latest turn start decides whether a change is passed on as an undo.
 */
#include "game/managers/GameGoldenCardsManager.h"

#include "model/tripeaks/Snapshots.h"

namespace ottra::game {

void GameGoldenCardsManager::OnStart() {
    _goldenCardsManager->WriteLevelStart();
    GameEvents& events = ModelEvents(_eventManager);
    events.OnTurnStart.Subscribe(this, [this](bool isUndo) { _isUndo = isUndo; });
    events.OnCardMove.Subscribe(
        this, [this](const auto& card, eCardPlace from, eCardPlace to, const auto&) { OnCardMove(card, from, to); });
}

void GameGoldenCardsManager::OnCardMove(const model::ModelBase::CardViewPtr& card, eCardPlace from, eCardPlace to) {
    // Other card types convert to an empty result and leave the profile alone.
    const auto golden = card->To<model::ModelTriPeaks::GoldCardView>();
    if (!golden) {
        return;
    }
    if (from == eCardPlace::GOLD_CARDS_CONTAINER) {
        _goldenCardsManager->RemoveCard(golden->Face(), _isUndo);
    } else if (to == eCardPlace::GOLD_CARDS_CONTAINER) {
        _goldenCardsManager->AddCard(golden->Face(), _isUndo);
    }
}

}  // namespace ottra::game
