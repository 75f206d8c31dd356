/*
 * Wraps a command's saved data with the tag of its class, and on loading uses the tag to create an
 * empty command that then restores itself, children included, through this same factory.
 */
#include "model/engine/turns/CommandFactory.h"

#include "model/engine/Saving.h"

namespace ottra::model {

namespace {

enum class eMsg { TYPE, DATA };

}  // namespace

Msg<> ModelBase::CommandFactory::Serialize(const Command& command) const {
    Msg<eMsg> msg;
    // Applied to a reference, typeid gives the derived class, not Command.
    msg.Set(eMsg::TYPE, TagOf(typeid(command)));
    msg.Set(eMsg::DATA, command.Serialize(*this));
    return msg;
}

std::unique_ptr<ModelBase::Command> ModelBase::CommandFactory::Deserialize(const Msg<>& record) const {
    const auto msg = record.To<eMsg>();
    auto command = Create(msg.GetString(eMsg::TYPE));
    command->Restore(*this, RequireMessage(msg, eMsg::DATA));
    return command;
}

}  // namespace ottra::model
