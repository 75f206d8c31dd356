/*
 * Stores a strategy as its class tag plus any data of its own, and restores it by creating the
 * object from the tag before that object reads the data.
 */
#include "model/engine/deal/CardsRandomizerFactory.h"

#include "model/engine/Saving.h"

namespace ottra::model {

namespace {

enum class eMsg { TYPE, DATA };

}  // namespace

Msg<> ModelBase::CardsRandomizerFactory::Serialize(const ICardsRandomizerStrategy& strategy) const {
    Msg<eMsg> msg;
    // Through the reference, typeid yields the object's actual class.
    msg.Set(eMsg::TYPE, TagOf(typeid(strategy)));
    SetIfPresent(msg, eMsg::DATA, strategy.Serialize());
    return msg;
}

std::unique_ptr<ModelBase::ICardsRandomizerStrategy> ModelBase::CardsRandomizerFactory::Deserialize(
    const Msg<>& record) const {
    const auto msg = record.To<eMsg>();
    auto strategy = Create(msg.GetString(eMsg::TYPE));
    if (const auto data = msg.GetNetMessage(eMsg::DATA)) {
        strategy->Deserialize(*data);
    }
    return strategy;
}

}  // namespace ottra::model
