#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "base/Lifetime.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "profile/ProfileManager.h"
#include "profile/managers/OfferManager.h"
#include "shop/IShopManager.h"
#include "windows/shopitems/IShopManager.h"

namespace ottra::managers {

/// The game-wide shop, and the worker that grants what the store has sold: the item's goods, the end of a running
/// offer and the payer's mark, in one saved transaction.
class ShopManager : public IShopManager,
                    public iap::IPurchaseWorker,
                    public profile::INoMoneyBehaviour,
                    public Lifetime {
public:
    static constexpr std::string_view SHOP_MANAGER = "ShopManager";

    /// Holds the subscriptions only, or every other product.
    explicit ShopManager(bool isSubscriptions);

    const std::vector<iap::Purchase>& Purchases() const override { return _purchases; }
    Ref<iap::IPurchaseWorker> Worker() override { return this; }
    Ref<profile::INoMoneyBehaviour> NoMoneyBehaviour() override { return this; }
    void BuyMoney(Callback clbk) override;
    void OpenOfferWindow(Callback clbk) override;

    void BuyMoney() override { BuyMoney(nullptr); }
    bool Purchase(const iap::IPurchaseProduct& product) override;
    void Fail(const iap::IPurchaseProduct& product, iap::ePurchaseFailReason reason) override;

protected:
    /// Shows what the player has received.
    virtual void OpenPurchaseWindow(const conf::IConfItem& item, Callback clbk);
    /// Takes the input lock of a purchase and asks the store; the lock is freed when the attempt ends.
    void OnTryToBuy(const iap::Purchase& purchase);

    DIVar<conf::IConf> _conf;
    DIVar<profile::IProfileManager> _profileManager;
    DIVar<iap::IPurchaseManager> _purchaseManager;
    DIVar<profile::IOfferManager> _offerManager;

    /// The popups' lookup of the store's items.
    DIVar<windows::IShopManager> _shopItems;

private:
    std::vector<iap::Purchase> _purchases;
    /// Store ids, which outlive a restart's new configuration better than its rows.
    std::unordered_map<iap::Purchase, std::string> _items;
};

}  // namespace ottra::managers
