#pragma once

#include "base/Lifetime.h"
#include "base/Ref.h"
#include "model/engine/ModelBase.h"
#include "model/special/Vocabulary.h"

namespace ottra::game::view {

class IBloodsuckerView;

/// The attachments (bomb, clew, leaves) that a view card carries, by the model's attachment id. The card owns them:
/// they live under it and go with it.
class ICardBloodsucker : public virtual Lifetime {
public:
    virtual ~ICardBloodsucker() = default;

    /// Makes the view of the attachment on this card. An id that the card already holds is a fault: it is reported
    /// and nothing is made.
    virtual Ref<IBloodsuckerView> CreateBloodsucker(const model::ModelBase::IBloodsuckerForView& bloodsucker) = 0;
    /// Lets go of it without destroying it, or gives none when the card does not hold that id.
    virtual Ref<IBloodsuckerView> RemoveBloodsucker(int bloodsuckerId) = 0;
    virtual Ref<IBloodsuckerView> TryGetBloodsucker(int bloodsuckerId) const = 0;
    /// The first one of that kind, in the order of their ids.
    virtual Ref<IBloodsuckerView> TryGetBloodsucker(model::eBloodsucker type) const = 0;
};

}  // namespace ottra::game::view
