#include "shop/ShopManager.h"

#include "analytics/IAnalyticsPurchaseCatcher.h"
#include "base/Assert.h"
#include "base/Log.h"
#include "game/IAddCards.h"
#include "ui/InputLock.h"
#include "ui/window/WindowManager.h"

namespace ottra::managers {

ShopManager::ShopManager(bool isSubscriptions) {
    for (const auto& item : _conf->Purchases().Items()) {
        if ((item.ProductType() == iap::eProductType::SUBSCRIPTION) != isSubscriptions) {
            continue;
        }
        if (!Assert::Check(!item.StoreId().empty(), "Not loaded item")) {
            continue;
        }
        iap::Purchase purchase(item.StoreId(), item.ProductType());
        _purchases.push_back(purchase);
        _items.insert_or_assign(std::move(purchase), item.StoreId());
    }
}

void ShopManager::BuyMoney(Callback clbk) {
    Log::Warning("ShopManager.BuyMoney: this build has no shop popup");
    if (clbk) {
        clbk();
    }
}

void ShopManager::OpenOfferWindow(Callback clbk) {
    Log::Warning("ShopManager.OpenOfferWindow: this build has no offer popup");
    if (clbk) {
        clbk();
    }
}

void ShopManager::OnTryToBuy(const iap::Purchase& purchase) {
    InputLock::LockAll(SHOP_MANAGER, InputLock::eBackground::BACKGROUND_LOADING_ICON);
    _purchaseManager->Buy(purchase, [] { InputLock::UnLockAll(SHOP_MANAGER); });
}

bool ShopManager::Purchase(const iap::IPurchaseProduct& product) {
    InputLock::UnLockAll(SHOP_MANAGER);
    const auto found = _items.find(product.Purchase());
    const conf::IConfItem* item = found != _items.end() ? _conf->Purchases().GetItemByStoreId(found->second) : nullptr;
    if (item == nullptr) {
        return false;
    }
    {
        const auto transaction = _profileManager->CreateSaveTransaction(true);
        if (!transaction) {
            return false;  // Left with the store, which reports it again at its next start.
        }
        windows::ShopItem(*item).Charge(transaction);
        if (_shopItems->TryGetOfferTypeByName(item->Name()) && _offerManager) {
            _offerManager->TryCompleteOffer(transaction);
        }
        transaction.SetIsPayer(true);
        if (const Ref<game::IAddCards> addCards = DI::Get<game::IAddCards>()) {
            addCards->BuySomethingInTheShop();
        }
    }
    if (WindowManager::Inst()) {
        OpenPurchaseWindow(*item, nullptr);
    }
    if (const Ref<analytics::IAnalyticsPurchaseCatcher> catcher = DI::Get<analytics::IAnalyticsPurchaseCatcher>()) {
        const std::string receipt = product.Receipt();
        catcher->SendShopPurchase({
            .itemName = item->StoreId(),
            .currencyType = "real_money",
            .revenue = product.LocalizedPrice(),
            .revenueUsd = Decimal::FromDouble(item->PriceUsd()),
            .contentId = product.Id(),
            .content = "real_money",
            .currency = product.Currency(),
            .orderId = product.TransactionID(),
            .isSubscription = product.Purchase().ProductType() == iap::eProductType::SUBSCRIPTION,
            .receipt = receipt.empty() ? std::nullopt : std::optional(receipt),
        });
    }
    return true;
}

void ShopManager::Fail(const iap::IPurchaseProduct&, iap::ePurchaseFailReason) {
    InputLock::UnLockAll(SHOP_MANAGER);
}

void ShopManager::OpenPurchaseWindow(const conf::IConfItem&, Callback clbk) {
    if (clbk) {
        clbk();
    }
}

}  // namespace ottra::managers
