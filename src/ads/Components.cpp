/*
 * Registers the ad manager, its SDK and the placeholder, each under the name of its class.
 */
#include "ads/Components.h"

#include "ads/AdManager.h"
#include "ads/AdPlaceholder.h"
#include "ads/DesktopAdSdk.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra::ad {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<AdManager>("AdManager");
    registry.Add<DesktopAdSdk>("DesktopAdSdk");
    registry.Add<AdPlaceholder>("AdPlaceholder");
}

}  // namespace ottra::ad
