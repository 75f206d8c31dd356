/*
 * Adds the two web loaders to a component registry, each under its own class name.
 */
#include "net/Components.h"

#include "engine/schema/ComponentRegistry.h"
#include "net/JsonLoader.h"
#include "net/Loader.h"

namespace ottra {

void RegisterNetComponents(ComponentRegistry& registry) {
    registry.Add<WebRequestJsonLoader>("WebRequestJsonLoader");
    registry.Add<WebRequestLoader>("WebRequestLoader");
}

}  // namespace ottra
