/*
 * Adds DataCacheManager to the given component registry under the text "DataCacheManager".
 */
#include "datacache/Components.h"

#include "datacache/DataCacheManager.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra::datacache {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<DataCacheManager>("DataCacheManager");
}

}  // namespace ottra::datacache
