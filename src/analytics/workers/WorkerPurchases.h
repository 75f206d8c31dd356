#pragma once

#include "analytics/Catchers.h"
#include "analytics/workers/Worker.h"
#include "core/DI.h"

namespace ottra::analytics {

/// What the player pays for: boosts, cards and undos in coins, and store purchases, which it reports to the
/// analytics, the mobile analytics, the attribution service and the A/B service.
class WorkerPurchases final : public Worker {
public:
    /// Store purchases reported on this device, kept in the settings store.
    static constexpr std::string_view TRY_COUNT = "WorkerIAP_TRY_COUNT";

    /// Days of a subscription by its store id; 1 for one that is not known.
    static int SubscriptionPeriodDays(const std::string& productId);

private:
    void OnInit() override;
    void OnShopPurchase(const ShopPurchase& purchase);

    static int TryCount();
    static void SetTryCount(int count);

    DIVar<IAnalyticsPurchaseCatcher> _purchasesCatcher;
};

}  // namespace ottra::analytics
