/*
 * Holds the collected item cards as a stack whose top is the end of the list. Saving and loading
 * go through the card factory and keep that order, so Pop still returns the card pushed last.
 */
#include "model/engine/table/TakedItems.h"

#include "model/engine/Saving.h"
#include "model/engine/cards/CardFactory.h"
#include "model/engine/table/Pile.h"

namespace ottra::model {

namespace {

enum class eMsg { CARDS };

}  // namespace

void ModelBase::TakedItems::Push(CardPtr card) {
    _cards.push_back(std::move(card));
}

ModelBase::CardPtr ModelBase::TakedItems::Pop() {
    return PopTop(_cards);
}

Msg<> ModelBase::TakedItems::Serialize() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::CARDS, _cardFactory.SerializeAll(_cards));
    return msg;
}

void ModelBase::TakedItems::Deserialize(const Msg<>& saved) {
    _cards = _cardFactory.DeserializeAll(RequireArray(saved.To<eMsg>(), eMsg::CARDS));
}

}  // namespace ottra::model
