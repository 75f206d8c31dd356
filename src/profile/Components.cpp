/*
 * Makes `ProfileKeeper` known to the component registry under the text "ProfileKeeper".
 */
#include "profile/Components.h"

#include "engine/schema/ComponentRegistry.h"
#include "profile/ProfileKeeper.h"

namespace ottra::profile {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<ProfileKeeper>("ProfileKeeper");
}

}  // namespace ottra::profile
