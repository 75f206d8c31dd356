/*
 * Stores and pictures the two bonus cards, and sets what drawing a windmill does.
 */
#include "model/tripeaks/cards/BonusCards.h"

#include "model/special/boosts/WindMill.h"
#include "model/tripeaks/Snapshots.h"
#include "model/tripeaks/commands/PileMoves.h"

namespace ottra::model {

namespace {

enum class eMsg { CARDS_COUNT };

}  // namespace

ModelBase::CardViewPtr ModelTriPeaks::CardsToTalon::CreateCardForView() const {
    return std::make_shared<CardsToTalonView>(Id(), IsBack(), _cardsCount);
}

std::optional<Msg<>> ModelTriPeaks::CardsToTalon::Serialize_w() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::CARDS_COUNT, _cardsCount);
    return msg;
}

void ModelTriPeaks::CardsToTalon::Deserialize_w(const Msg<>& saved) {
    _cardsCount = saved.To<eMsg>().GetInt(eMsg::CARDS_COUNT);
}

void ModelTriPeaks::WindMillCard::MoveFromTalonToUsed(Command& command) {
    // The field is blown first, and only then is the next talon card drawn. The second command is
    // what puts a playable card over the windmill; without it the windmill would stay on top.
    command.PushSubCommand<UseBoostWindMill>();
    command.PushSubCommand<MoveCardFromTalonToUsed>();
}

ModelBase::CardViewPtr ModelTriPeaks::WindMillCard::CreateCardForView() const {
    return std::make_shared<WindMillCardView>(Id(), IsBack());
}

}  // namespace ottra::model
