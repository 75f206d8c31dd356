#include "model/engine/cards/Bloodsucker.h"

#include "model/engine/Saving.h"
#include "model/engine/cards/Card.h"

namespace ottra::model {

namespace {

enum class eMsg { ID, TYPE, SELF_CARD, CHILD_DATA };

}  // namespace

ModelBase::CardViewPtr ModelBase::Bloodsucker::CreateCardForView() const {
    return _selfCard ? _selfCard->CreateCardForView() : nullptr;
}

Msg<> ModelBase::Bloodsucker::Serialize() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::ID, _id);
    msg.Set(eMsg::TYPE, _bloodsuckerType);
    if (_selfCard) {
        msg.Set(eMsg::SELF_CARD, _selfCard->Id());
    }
    SetIfPresent(msg, eMsg::CHILD_DATA, Serialize_w());
    return msg;
}

void ModelBase::Bloodsucker::Restore(const Msg<>& saved) {
    // The kind follows from the class, and the carrying card is the one whose record holds this one.
    const auto msg = saved.To<eMsg>();
    _id = msg.GetInt(eMsg::ID);
    if (const auto data = msg.GetNetMessage(eMsg::CHILD_DATA)) {
        Deserialize_w(*data);
    }
}

}  // namespace ottra::model
