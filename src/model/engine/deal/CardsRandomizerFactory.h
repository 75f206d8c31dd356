#pragma once

#include <memory>

#include "model/engine/ModelBase.h"
#include "model/engine/TaggedClasses.h"
#include "model/engine/deal/CardsRandomizer.h"

namespace ottra::model {

/// Turns a face strategy of any registered class into a tagged record and back.
class ModelBase::CardsRandomizerFactory : public TaggedClasses<ICardsRandomizerStrategy> {
public:
    Msg<> Serialize(const ICardsRandomizerStrategy& strategy) const;
    /// Throws BadSave.
    std::unique_ptr<ICardsRandomizerStrategy> Deserialize(const Msg<>& record) const;
};

}  // namespace ottra::model
