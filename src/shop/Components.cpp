/*
 * Adds the shop's purchase manager and test purchase window to the component registry, each under
 * its class name as the key.
 */
#include "shop/Components.h"

#include "engine/schema/ComponentRegistry.h"
#include "shop/store/PurchaseManagerStore.h"
#include "shop/store/TestPurchaseWindow.h"

namespace ottra::shop {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<iap::store::PurchaseManagerStore>("PurchaseManagerStore");
    registry.Add<iap::store::TestPurchaseWindow>("TestPurchaseWindow");
}

}  // namespace ottra::shop
