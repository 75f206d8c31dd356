/*
 * Turns what the purchase catcher reports into analytics. In-game purchases become one catalogue
 * event each and go through `Send`, with the common properties added. A shop purchase does more:
 * it raises the stored count, sends `af_purchase` and perhaps `af_firstpurchase`, and then reports
 * directly to the mobile analytics, the attribution service and the A/B service. These direct
 * reports bypass the broadcast, so they carry no common properties. The receipt is parsed
 * separately for the mobile analytics and for the A/B service, and a receipt that cannot be read
 * does not stop either report.
 */
#include "analytics/workers/WorkerPurchases.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "analytics/events/Catalogue.h"
#include "analytics/sdk/MobileAnalytics.h"
#include "base/Json.h"
#include "base/Log.h"
#include "conf/ab/Bifurca.h"
#include "platform/Platform.h"

namespace ottra::analytics {
namespace {

using sdk::MobileAnalytics;

/// The store's proof of a purchase as the A/B service takes it.
struct StorePurchase {
    std::string packageName;
    std::string productId;
    std::string purchaseToken;
};

// Valid JSON that is not an object, such as an array or a bare number, counts as unreadable too,
// so callers can look up members without a further check.
std::optional<Json> ObjectIn(const std::string& text) {
    std::optional<Json> json = ParseJson(text);
    return json && json->is_object() ? json : std::nullopt;
}

/// The receipt's payload data and signature, as the mobile analytics read them; absent when either text is no
/// JSON object.
std::optional<MobileAnalytics::Revenue::Receipt> RevenueReceipt(const std::string& receipt) {
    const std::optional<Json> outer = ObjectIn(receipt);
    // The payload is JSON written as a text inside the outer JSON, so it has to be parsed a second
    // time.
    const std::optional<Json> payload = outer ? ObjectIn(TextMember(*outer, "Payload")) : std::nullopt;
    if (!payload) {
        return std::nullopt;
    }
    return MobileAnalytics::Revenue::Receipt{TextMember(*payload, "Json"), TextMember(*payload, "Signature")};
}

/// Absent, after an error, for a receipt that is no JSON object; absent too when its payload or the payload's data
/// is missing, which the service takes as a purchase without proof.
std::optional<StorePurchase> AbPurchase(const std::optional<std::string>& receipt) {
    // No receipt at all is an ordinary case and is not logged, unlike a receipt that does not
    // parse.
    if (!receipt) {
        return std::nullopt;
    }
    const std::optional<Json> outer = ObjectIn(*receipt);
    if (!outer) {
        Log::Error("Bifurca... the store's receipt is not a JSON object");
        return std::nullopt;
    }
    const std::optional<Json> payload = ObjectIn(TextMember(*outer, "Payload"));
    const std::optional<Json> data = payload ? ObjectIn(TextMember(*payload, "json")) : std::nullopt;
    if (!data) {
        return std::nullopt;
    }
    return StorePurchase{TextMember(*data, "packageName"), TextMember(*data, "productId"),
                         TextMember(*data, "purchaseToken")};
}

// Reports one purchase to two services in three forms: a plain event, an attribution event and a
// revenue with its receipt. The price is a float in the first, because the event's variant has no
// double or Decimal, and an exact Decimal in the other two.
void ReportToStoreServices(const ShopPurchase& purchase) {
    MobileAnalytics::ReportEvent("payment_succeed",
                                 {{"inapp_id", purchase.contentId},
                                  {"currency", purchase.currency},
                                  {"price", static_cast<float>(purchase.revenue.ToDouble())},
                                  {"inapp_type", std::string(purchase.isSubscription ? "Subscriptions" : "soft")}});
    // Comes before the revenue report below, so it covers only the payment event.
    MobileAnalytics::Flush();

    sdk::Attribution::LogEvent("af_purchase", {{"af_revenue", purchase.revenue.ToString()},
                                               {"af_revenue_usd", purchase.revenueUsd.ToString()},
                                               {"af_content_id", purchase.contentId},
                                               {"af_content", purchase.content},
                                               {"af_currency", purchase.currency},
                                               {"af_order_id", purchase.orderId}});

    MobileAnalytics::Revenue revenue{
        .price = purchase.revenue, .currency = purchase.currency, .productId = purchase.contentId};
    // A missing receipt passes silently and an unreadable one logs an error; in both cases the
    // revenue is still reported, only without proof.
    if (purchase.receipt) {
        revenue.receipt = RevenueReceipt(*purchase.receipt);
        if (!revenue.receipt) {
            Log::Error("WorkerPurchases: the store's receipt could not be read; the revenue goes without it");
        }
    }
    MobileAnalytics::ReportRevenue(revenue);
}

void ReportToAbService(const ShopPurchase& purchase) {
    // Read before the service is looked up, so a malformed receipt is logged even when there is no
    // A/B service.
    const std::optional<StorePurchase> proof = AbPurchase(purchase.receipt);
    const Ref<conf::Bifurca> bifurca = conf::Bifurca::Inst();
    if (!bifurca) {
        return;
    }
    // Both branches choose between a call with the three proof texts and a shorter one without
    // them. A subscription also passes its period in days.
    if (purchase.isSubscription) {
        const int period = WorkerPurchases::SubscriptionPeriodDays(purchase.contentId);
        proof ? bifurca->SubscriptionAndroid(purchase.revenueUsd, period, proof->packageName, proof->productId,
                                             proof->purchaseToken)
              : bifurca->SubscriptionAndroid(purchase.revenueUsd, period);
    } else {
        proof ? bifurca->IAPAndroid(purchase.revenueUsd, proof->packageName, proof->productId, proof->purchaseToken)
              : bifurca->IAPAndroid(purchase.revenueUsd);
    }
    // Sent for subscriptions and single purchases alike, with or without proof.
    bifurca->CustomMetricsConversion(purchase.contentId, true, "INAPPS");
}

}  // namespace

// Looks the whole id up in a fixed table; the number at the end of an id is not the period. For
// example, `solitaire_ottra_subscr_15` gives 30 days. An id not listed gives 1, so a new
// subscription needs a row here to report its real period.
int WorkerPurchases::SubscriptionPeriodDays(const std::string& productId) {
    static constexpr std::pair<std::string_view, int> PERIODS[] = {
        {"solitaire_ottra_subscr_8", 7},
        {"solitaire_ottra_subscr_15", 30},
        {"solitaire_ottra_subscr_100", 365},
    };
    for (const auto& [id, days] : PERIODS) {
        if (id == productId) {
            return days;
        }
    }
    return 1;
}

// Each subscription goes to `Keep`, which holds it until `Destroy` cancels it; the lambdas capture
// `this` and must not be called after the worker is gone.
void WorkerPurchases::OnInit() {
    Keep(_purchasesCatcher->OnBuyBooster().Subscribe(
        this, [this](int lvlNum, const std::string& itemType, int itemCost, int number) {
            events::EventBuyBooster ev;
            ev.lvl_num = lvlNum;
            ev.item_type = itemType;
            ev.item_cost = itemCost;
            ev.number = number;
            Send(std::move(ev));
        }));
    Keep(_purchasesCatcher->OnBuyCards().Subscribe(
        this, [this](int lvlNum, const std::string& itemType, int itemCost, int number) {
            events::EventBuyCards ev;
            ev.lvl_num = lvlNum;
            ev.item_type = itemType;
            ev.item_cost = itemCost;
            ev.number = number;
            Send(std::move(ev));
        }));
    Keep(_purchasesCatcher->OnTurnBack().Subscribe(this, [this](int lvlNum, int actionCost) {
        events::EventTurnBack ev;
        ev.lvl_num = lvlNum;
        ev.action_cost = actionCost;
        Send(std::move(ev));
    }));
    // Handled by a method instead of a lambda, since a shop purchase leads to several reports and
    // not to one event.
    Keep(_purchasesCatcher->OnShopPurchase().Subscribe(this, &WorkerPurchases::OnShopPurchase));
}

void WorkerPurchases::OnShopPurchase(const ShopPurchase& purchase) {
    // Raised before anything is sent, so the first purchase already reads as 1 in the test below:
    // a stored 0 becomes 1 and passes, a stored 1 becomes 2 and does not.
    SetTryCount(TryCount() + 1);

    events::EventAfPurchase bought;
    bought.af_revenue = purchase.revenue;
    bought.af_revenue_usd = purchase.revenueUsd;
    bought.af_content_id = purchase.contentId;
    bought.af_content = purchase.content;
    bought.af_currency = purchase.currency;
    bought.af_order_id = purchase.orderId;
    Send(std::move(bought));

    // Per device and settings store, not per player: the count is never reset.
    if (TryCount() == 1) {
        // Goes out in addition to the event above and after it, with the same order id, which
        // links the two.
        events::EventAfFirstPurchase first;
        first.af_content_id = purchase.contentId;
        first.af_content = purchase.content;
        first.af_currency = purchase.currency;
        first.af_order_id = purchase.orderId;
        Send(std::move(first));
    }

    // The direct reports follow the broadcast events; each takes the purchase itself, as `bought`
    // has been moved from by now.
    ReportToStoreServices(purchase);
    ReportToAbService(purchase);
}

// The first-purchase test relies on a key that was never written reading as 0.
int WorkerPurchases::TryCount() {
    return platform::Current().settings.GetInt(TRY_COUNT);
}

void WorkerPurchases::SetTryCount(int count) {
    platform::Current().settings.SetInt(TRY_COUNT, count);
}

}  // namespace ottra::analytics
