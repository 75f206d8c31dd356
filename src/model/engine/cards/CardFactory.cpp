#include "model/engine/cards/CardFactory.h"

#include "model/engine/Saving.h"
#include "model/engine/cards/Card.h"

namespace ottra::model {

namespace {

enum class eMsg { TYPE, DATA };

}  // namespace

Msg<> ModelBase::CardFactory::Serialize(const Card& card) const {
    Msg<eMsg> msg;
    msg.Set(eMsg::TYPE, card.CardType());
    msg.Set(eMsg::DATA, card.Serialize());
    return msg;
}

ModelBase::CardPtr ModelBase::CardFactory::Deserialize(const Msg<>& record) const {
    const auto msg = record.To<eMsg>();
    const auto type = msg.GetEnum<eCard>(eMsg::TYPE);
    const auto creator = _creators.find(type);
    if (creator == _creators.end()) {
        throw BadSave("ModelBase.Deserialize: no card is registered as " + ToString(type));
    }
    CardPtr card = creator->second(_context);
    card->Restore(RequireMessage(msg, eMsg::DATA));
    return card;
}

Arr ModelBase::CardFactory::SerializeAll(const CardList& cards) const {
    Arr records;
    for (const CardPtr& card : cards) {
        records.Add(Serialize(*card));
    }
    return records;
}

ModelBase::CardList ModelBase::CardFactory::DeserializeAll(const Arr& records) const {
    CardList cards;
    for (const Msg<>& record : RequireMessages(records)) {
        cards.push_back(Deserialize(record));
    }
    return cards;
}

}  // namespace ottra::model
