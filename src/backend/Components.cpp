/*
 * Adds the three backend scene components to the given registry, each under a string equal to its
 * class name.
 */
#include "backend/Components.h"

#include "backend/DisconnectCatcher.h"
#include "backend/GameRequests.h"
#include "backend/NetworkTest.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra::backend {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<DisconnectCatcher>("DisconnectCatcher");
    registry.Add<GameRequests>("GameRequests");
    registry.Add<NetworkTest>("NetworkTest");
}

}  // namespace ottra::backend
