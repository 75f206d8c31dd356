#pragma once

#include <memory>

#include "model/engine/ModelBase.h"
#include "model/engine/TaggedClasses.h"
#include "model/engine/turns/Command.h"

namespace ottra::model {

/// Turns a command of any registered class into a tagged record and back.
class ModelBase::CommandFactory : public TaggedClasses<Command> {
public:
    Msg<> Serialize(const Command& command) const;
    /// Throws BadSave.
    std::unique_ptr<Command> Deserialize(const Msg<>& record) const;
};

}  // namespace ottra::model
