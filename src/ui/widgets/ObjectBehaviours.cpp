/*
 * Switches on a list of objects when the component wakes, and turns an object a little each frame
 * by unscaled time.
 */
#include "ui/widgets/ObjectBehaviours.h"

#include <cmath>

#include "engine/schema/Schema.h"

namespace ottra {

void AwakeActivator::Describe(Schema<AwakeActivator>& schema) {
    schema.Field("objects", &AwakeActivator::_objects);
}

void AwakeActivator::OnWake() {
    for (const Ref<SceneObject>& object : _objects) {
        object->SetActive(true);
    }
}

void Rotation::Describe(Schema<Rotation>& schema) {
    schema.Field("speed", &Rotation::_speed);
}

void Rotation::OnFrame() {
    // Wrapping keeps the angle small enough for float precision; fmod keeps the sign, so -350 less
    // 20 gives -10.
    GetTransform().SetLocalRotation(std::fmod(GetTransform().LocalRotation() + _speed * Time::UnscaledDelta(), 360.0f));
}

}  // namespace ottra
