/*
 * Saves the last id given out, so a generator restored from 7 hands out 8 next.
 */
#include "model/engine/IdGenerator.h"

namespace ottra::model {

namespace {

enum class eMsg { LAST_ID };

}  // namespace

Msg<> ModelBase::IdGenerator::Serialize() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::LAST_ID, _lastId);
    return msg;
}

void ModelBase::IdGenerator::Deserialize(const Msg<>& saved) {
    _lastId = saved.To<eMsg>().GetInt(eMsg::LAST_ID);
}

}  // namespace ottra::model
