#pragma once

#include <map>
#include <memory>

#include "model/engine/ModelBase.h"
#include "model/engine/cards/Bloodsucker.h"
#include "model/special/Vocabulary.h"

namespace ottra::model {

/// Turns an attachment of any registered kind into a tagged record and back.
class ModelBase::BloodsuckerFactory {
public:
    /// Registering a kind again replaces its class.
    template <class T>
    void Register(eBloodsucker type) {
        _creators[type] = []() -> std::unique_ptr<Bloodsucker> { return std::make_unique<T>(); };
    }

    Msg<> Serialize(const Bloodsucker& bloodsucker) const;
    /// Throws BadSave.
    std::unique_ptr<Bloodsucker> Deserialize(const Msg<>& record) const;

private:
    std::map<eBloodsucker, std::unique_ptr<Bloodsucker> (*)()> _creators;
};

}  // namespace ottra::model
