/*
 * Moves its object, late in each frame, to the main world's point that matches the followed
 * interface object.
 */
#include "museum/scene/MuseumCoinTarget.h"

#include "engine/schema/Schema.h"
#include "ui/screen/CoordConverter.h"

namespace ottra::museum {

void MuseumCoinTarget::Describe(Schema<MuseumCoinTarget>& schema) {
    schema.Required("follow", &MuseumCoinTarget::_follow);
    schema.Required("converter", &MuseumCoinTarget::_converter);
}

void MuseumCoinTarget::OnLateFrame() {
    const Vec2 world = _converter->UIToMain(_follow->Position());
    const SceneObject* parent = Object().Parent();
    // A local position is relative to the parent, so the world point is converted first; without a
    // parent the two are the same.
    GetTransform().SetLocalPosition(parent ? parent->GetTransform().WorldToLocal(world) : world);
}

}  // namespace ottra::museum
