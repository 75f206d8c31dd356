#include "engine/Components.h"

#include "engine/input/Collider.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<CircleCollider>("CircleCollider");
}

}  // namespace ottra
