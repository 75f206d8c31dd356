/*
 * Keeps the talon and the used pile as two separate lists with the top card at the end. Push and
 * pop work at that end, while Insert and Remove reach any depth of the talon. No method moves a
 * card between the piles; a caller pops from one and pushes to the other.
 */
#include "model/engine/table/Talon.h"

#include "model/engine/Saving.h"
#include "model/engine/cards/Card.h"
#include "model/engine/cards/CardFactory.h"
#include "model/engine/table/Pile.h"

namespace ottra::model {

namespace {

enum class eMsg { TALON, USED };

}  // namespace

std::vector<ModelBase::CardViewPtr> ModelBase::Talon::GetStateForView() const {
    return CreateCardsForView(_talon);
}

void ModelBase::Talon::PushToTalon(CardPtr card) {
    _talon.push_back(std::move(card));
}

ModelBase::CardPtr ModelBase::Talon::PopFromTalon() {
    return PopTop(_talon);
}

void ModelBase::Talon::Insert(CardPtr card, int index) {
    // An index equal to the length appends, so the card becomes the next one drawn.
    _talon.insert(_talon.begin() + index, std::move(card));
}

ModelBase::CardPtr ModelBase::Talon::Remove(int index) {
    // A bad index throws here, before anything is erased; a negative one becomes a huge unsigned
    // value and throws too.
    CardPtr card = _talon.at(index);
    _talon.erase(_talon.begin() + index);
    return card;
}

ModelBase::CardPtr ModelBase::Talon::LastUsedCard() const {
    return _used.empty() ? nullptr : _used.back();
}

void ModelBase::Talon::PushToUsed(CardPtr card) {
    _used.push_back(std::move(card));
}

ModelBase::CardPtr ModelBase::Talon::PopFromUsed() {
    return PopTop(_used);
}

Msg<> ModelBase::Talon::Serialize() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::TALON, _cardFactory.SerializeAll(_talon));
    msg.Set(eMsg::USED, _cardFactory.SerializeAll(_used));
    return msg;
}

void ModelBase::Talon::Deserialize(const Msg<>& saved) {
    const auto msg = saved.To<eMsg>();
    _talon = _cardFactory.DeserializeAll(RequireArray(msg, eMsg::TALON));
    _used = _cardFactory.DeserializeAll(RequireArray(msg, eMsg::USED));
}

}  // namespace ottra::model
