/*
 * Declares the scene component that holds one template for each kind of attachment and copies the
 * matching one on request.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/view/cards/IBloodsuckerFactory.h"

namespace ottra::game::view {

class BloodsuckerBomb;
class BloodsuckerCatClew;
class BloodsuckerLeaves;

/// Makes the attachment views from the templates that the scene gives it.
class BloodsuckerFactory final : public Component, public IBloodsuckerFactory {
public:
    static void Describe(Schema<BloodsuckerFactory>& schema);

    Ref<IBloodsuckerView> Create(Transform& parent, const Transform& positionMarker,
                                 const model::ModelBase::IBloodsuckerForView& bloodsucker) const override;

private:
    void OnWake() override;

    // Create copies from these and leaves the templates themselves unchanged, which is why it can
    // be const.
    Ref<BloodsuckerBomb> _bombPrefab;
    Ref<BloodsuckerCatClew> _catClewPrefab;
    Ref<BloodsuckerLeaves> _leavesPrefab;
};

}  // namespace ottra::game::view
