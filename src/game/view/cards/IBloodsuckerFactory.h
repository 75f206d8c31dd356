#pragma once

#include "base/Lifetime.h"
#include "base/Ref.h"
#include "model/engine/ModelBase.h"

namespace ottra {
class Transform;
}

namespace ottra::game::view {

class IBloodsuckerView;

/// Makes attachment views from the scene's templates.
class IBloodsuckerFactory : public virtual Lifetime {
public:
    virtual ~IBloodsuckerFactory() = default;

    /// A view of the attachment's kind under `parent`; bombs and clews sit at `positionMarker`'s local position. An
    /// unknown kind is reported and makes none.
    virtual Ref<IBloodsuckerView> Create(Transform& parent, const Transform& positionMarker,
                                         const model::ModelBase::IBloodsuckerForView& bloodsucker) const = 0;
};

}  // namespace ottra::game::view
