#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/Lifetime.h"
#include "base/Ref.h"

namespace ottra::platform {
class Platform;
}

namespace ottra::iap::store {

/// The store's own kinds of product; the numbers match `eProductType`.
enum class eStoreProductKind { CONSUMABLE, NON_CONSUMABLE, SUBSCRIPTION };

enum class eStoreFailure { PURCHASING_UNAVAILABLE, USER_CANCELLED, PRODUCT_UNAVAILABLE, UNKNOWN };

/// A product of the catalogue, with the transaction of its latest purchase.
struct StoreProduct {
    std::string id;
    eStoreProductKind kind = eStoreProductKind::CONSUMABLE;
    bool availableToPurchase = false;
    Decimal localizedPrice;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    int subscriptionDays = 0;
    std::string transactionID;
    std::string receipt;  ///< JSON text; empty until bought.
};

/// What the store reports to, on a later frame than the call that led to it.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(std::string reason) = 0;
    /// For each purchase that has not been confirmed, also those of earlier runs after `Initialize`.
    virtual void ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, eStoreFailure reason) = 0;
};

/// Stands in for a phone's store. Buying asks the player in a dialog marked as a test purchase, and charges nothing.
/// Purchases that are paid but not confirmed, and subscriptions, are kept in the player's folder, so that a paid
/// purchase survives the game being closed before it was granted.
///
/// There is one for each `Platform`, which in the game is one for the process.
class DesktopStore final : public Lifetime {
public:
    static constexpr std::string_view LEDGER_FILE = "store/ledger.json";
    static constexpr std::string_view CATALOGUE_FILE = "store/catalogue.json";
    /// What asks the player; it answers with whether they bought. Without one, the store cannot sell.
    using Dialog = std::function<bool(const StoreProduct& product, std::function<void(bool isBought)> answer)>;

    static DesktopStore& Inst();
    /// Forgets the connection, as the end of the process does: the next `Inst` starts afresh from the player's
    /// files. For tests that play a later run on the same machine.
    static void EndProcess();

    /// Once per process; later calls are ignored. The listener hears of the outcome on a later frame.
    void Initialize(const std::vector<std::pair<std::string, eStoreProductKind>>& products,
                    Ref<IStoreListener> listener);
    bool IsInitialized() const { return _isInitialized; }
    /// Where the store's reports go from now on. A new listener hears again of every purchase not yet confirmed, as
    /// after a start of the store.
    void SetListener(Ref<IStoreListener> listener);
    void SetDialog(Dialog dialog) { _dialog = std::move(dialog); }

    /// Null for a product that the catalogue lacks.
    const StoreProduct* WithId(std::string_view id) const;
    /// Asks the player; the outcome is reported on a later frame.
    void InitiatePurchase(std::string_view id);
    /// Ends the paid purchase that the product was reported with: it will not be reported again.
    void ConfirmPendingPurchase(const StoreProduct& product);
    /// Whether the purchase that the product was reported with still waits for its confirmation.
    bool IsPending(const StoreProduct& product) const;
    /// Paid, and within its days.
    bool IsSubscribed(std::string_view id) const;

    /// Hands the due reports to the listener. The live purchase manager calls it each frame.
    void Update();

private:
    struct Pending {
        std::string productId;
        std::string transactionId;
        std::string receipt;
    };
    struct Subscription {
        std::string transactionId;
        DateTime since;
    };

    DesktopStore();

    void LoadCatalogue(const std::vector<std::pair<std::string, eStoreProductKind>>& products);
    void LoadLedger();
    bool SaveLedger() const;
    StoreProduct* Find(std::string_view id);
    void OnAnswer(std::string productId, bool isBought);
    void ReportPurchase(const Pending& pending);
    std::string MakeReceipt(const StoreProduct& product, const std::string& transactionId) const;
    void Report(std::function<void(IStoreListener&)> report);

    platform::Platform* _platform;
    std::map<std::string, StoreProduct, std::less<>> _catalogue;
    std::vector<Pending> _pending;
    std::map<std::string, Subscription, std::less<>> _subscriptions;
    std::deque<std::function<void(IStoreListener&)>> _reports;
    Ref<IStoreListener> _listener;
    Dialog _dialog;
    bool _isInitStarted = false;
    bool _isInitialized = false;
    bool _isAsking = false;
};

}  // namespace ottra::iap::store
