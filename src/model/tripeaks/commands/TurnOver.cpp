/*
 * Turns field cards over and sets off what a newly shown card brings with it. One command picks
 * the cards and pushes a flip for each; a flip that ends face up pushes a further command, which
 * handles the card's bomb, clew and leaves.
 */
#include "model/tripeaks/commands/TurnOver.h"

#include "model/engine/Context.h"
#include "model/special/cards/Bombs.h"
#include "model/special/cards/Cats.h"
#include "model/special/cards/Leaves.h"
#include "model/tripeaks/GameEvents.h"

namespace ottra::model {

namespace {

enum class eMsg { CARD_ID };

}  // namespace

ModelBase::eCommandResult ModelTriPeaks::TryToTurnOverCards::Exec_beforeChilds(Context& context) {
    for (const CardPtr& card : context.Field().AllCards()) {
        if (card->IsCanTurnOver() && context.VisibleArea().IsCardCanTurnOver(*card)) {
            PushSubCommand<TurnOver>(card->Id());
        }
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::TurnOver::Exec_beforeChilds(Context& context) {
    const CardPtr card = context.Field().GetCard(_cardId);
    // This is a toggle, so the undo repeats it and no former side needs saving. The card is used
    // unchecked and must be on the field.
    card->SetIsBack(!card->IsBack());

    const bool isFaceUp = !card->IsBack();
    // Faces are chosen before OnCardTurnOver, so the view sent with that event already has them. A
    // flip to the back skips both this step and the child command.
    if (isFaceUp && card->IsCanBeRandomized()) {
        context.CardsRandomizer().RandomizeCardOnField(context, *card);
        Events(context).OnCardChanged.Raise(card->CreateCardForView());
    }
    Events(context).OnCardTurnOver.Raise(card->CreateCardForView(), card->IsBack());
    if (isFaceUp) {
        PushSubCommand<CardCreateOrTurnOver>(card);
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::TurnOver::Undo_beforeChilds(Context& context) {
    // A cut may have taken the card since.
    if (const CardPtr card = context.Field().GetCard(_cardId)) {
        card->SetIsBack(!card->IsBack());
        Events(context).OnCardTurnOver.Raise(card->CreateCardForView(), card->IsBack());
    }
    return eCommandResult::SUCCESS;
}

std::optional<Msg<>> ModelTriPeaks::TurnOver::Serialize_w() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::CARD_ID, _cardId);
    return msg;
}

void ModelTriPeaks::TurnOver::Deserialize_w(const Msg<>& saved) {
    _cardId = saved.To<eMsg>().GetInt(eMsg::CARD_ID);
}

ModelBase::eCommandResult ModelTriPeaks::CardCreateOrTurnOver::Exec_beforeChilds(Context& /*context*/) {
    PushSubCommand<BombCardShow>(_card);
    PushSubCommand<ClewCardShow>(_card);
    PushSubCommand<LeavesShow>(_card);
    return eCommandResult::SUCCESS;
}

}  // namespace ottra::model
