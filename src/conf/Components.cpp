/*
 * Adds the type `Bifurca` to the caller's registry under its own name.
 */
#include "conf/Components.h"

#include "conf/ab/Bifurca.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra::conf {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<Bifurca>("Bifurca");
}

}  // namespace ottra::conf
