/*
 * Moves single cards onto the used pile, from the talon or from the gold container, and back again
 * on undo. Both commands succeed even when there is no card to move, and note that in a flag so
 * that an undo does not take an unrelated card off the used pile. The undos take whatever that
 * pile gives up, so later moves must be undone first.
 */
#include "model/tripeaks/commands/PileMoves.h"

#include "model/engine/Context.h"
#include "model/tripeaks/GameEvents.h"

namespace ottra::model {

namespace {

enum class eMsg { IS_CAN_UNDO };

}  // namespace

ModelBase::eCommandResult ModelTriPeaks::MoveCardFromTalonToUsed::Exec_beforeChilds(Context& context) {
    const CardPtr card = context.Talon().PopFromTalon();
    if (!card) {
        return eCommandResult::SUCCESS;
    }

    GameEvents& events = Events(context);
    // Gathered before the drawn card reaches the used pile, so these are the cards that were
    // playable when the draw was made.
    for (const CardPtr& missed : PlayableCards(context)) {
        events.OnCardTakenMissed.Raise(missed->CreateCardForView());
    }
    context.Talon().PushToUsed(card);
    _isCanUndo = true;

    // The faces are settled before OnCardMove, so the view sent with the move already has them.
    if (card->IsCanBeRandomized()) {
        context.CardsRandomizer().RandomizeCardInTalon(context, *card);
        events.OnCardChanged.Raise(card->CreateCardForView());
    }
    events.OnCardMove.Raise(card->CreateCardForView(), eCardPlace::TALON, eCardPlace::TALON_USED, std::nullopt);
    card->MoveFromTalonToUsed(*this);
    return eCommandResult::SUCCESS;
}

// Runs after the children's undo, the reverse of the draw, where the pile changes before the
// children run.
void ModelTriPeaks::MoveCardFromTalonToUsed::Undo_afterChilds(Context& context) {
    if (const CardPtr card = context.Talon().PopFromUsed()) {
        context.Talon().PushToTalon(card);
        Events(context).OnCardMove.Raise(card->CreateCardForView(), eCardPlace::TALON_USED, eCardPlace::TALON,
                                         std::nullopt);
    }
}

// The flag defaults to false, so without it a restored draw could not be undone.
std::optional<Msg<>> ModelTriPeaks::MoveCardFromTalonToUsed::Serialize_w() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::IS_CAN_UNDO, _isCanUndo);
    return msg;
}

void ModelTriPeaks::MoveCardFromTalonToUsed::Deserialize_w(const Msg<>& saved) {
    _isCanUndo = saved.To<eMsg>().GetBool(eMsg::IS_CAN_UNDO);
}

ModelBase::eCommandResult ModelTriPeaks::MoveCardFromGoldsToUsed::Exec_beforeChilds(Context& context) {
    const CardPtr card = context.GoldCardsContainer().PopCard(_cardId);
    _isIgnored = card == nullptr;
    if (card) {
        context.Talon().PushToUsed(card);
        Events(context).OnCardMove.Raise(card->CreateCardForView(), eCardPlace::GOLD_CARDS_CONTAINER,
                                         eCardPlace::TALON_USED, std::nullopt);
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::MoveCardFromGoldsToUsed::Undo_beforeChilds(Context& context) {
    if (const CardPtr card = context.Talon().PopFromUsed()) {
        context.GoldCardsContainer().PushCard(card);
        Events(context).OnCardMove.Raise(card->CreateCardForView(), eCardPlace::TALON_USED,
                                         eCardPlace::GOLD_CARDS_CONTAINER, std::nullopt);
    }
    return eCommandResult::SUCCESS;
}

}  // namespace ottra::model
