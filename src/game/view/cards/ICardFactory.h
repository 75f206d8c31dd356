#pragma once

#include <optional>

#include "base/Lifetime.h"
#include "base/Ref.h"
#include "model/engine/ModelBase.h"

namespace ottra::game::view {

class ICard;

/// Makes view cards from the scene's templates, one kind each, with the kind's data filled in.
class ICardFactory : public virtual Lifetime {
public:
    virtual ~ICardFactory() = default;

    /// A new card of the snapshot's kind, face down when `isBackForced` says so, else as the snapshot says. It is
    /// registered for taps but lies in no place yet. An unknown kind is reported and makes none.
    virtual Ref<ICard> Create(const model::ModelBase::ICardForView& cardForView,
                              std::optional<bool> isBackForced = {}) const = 0;
};

}  // namespace ottra::game::view
