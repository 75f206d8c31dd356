#include "model/engine/cards/BloodsuckerFactory.h"

#include "model/engine/Saving.h"

namespace ottra::model {

namespace {

enum class eMsg { TYPE, DATA };

}  // namespace

Msg<> ModelBase::BloodsuckerFactory::Serialize(const Bloodsucker& bloodsucker) const {
    Msg<eMsg> msg;
    msg.Set(eMsg::TYPE, bloodsucker.BloodsuckerType());
    msg.Set(eMsg::DATA, bloodsucker.Serialize());
    return msg;
}

std::unique_ptr<ModelBase::Bloodsucker> ModelBase::BloodsuckerFactory::Deserialize(const Msg<>& record) const {
    const auto msg = record.To<eMsg>();
    const auto type = msg.GetEnum<eBloodsucker>(eMsg::TYPE);
    const auto creator = _creators.find(type);
    if (creator == _creators.end()) {
        throw BadSave("ModelBase.Deserialize: no attachment is registered as " + ToString(type));
    }
    auto bloodsucker = creator->second();
    bloodsucker->Restore(RequireMessage(msg, eMsg::DATA));
    return bloodsucker;
}

}  // namespace ottra::model
