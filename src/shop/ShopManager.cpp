/*
 * Sells the store's products and grants them. The constructor picks the products from the
 * configuration, and the shop and offer windows pass the player's choice to OnTryToBuy, which
 * locks input and asks the purchase manager. The grant arrives separately through Purchase,
 * possibly for a sale of an earlier run, so it finds the item by store id and relies on nothing
 * remembered from the tap.
 */
#include "shop/ShopManager.h"

#include "analytics/IAnalyticsPurchaseCatcher.h"
#include "base/Assert.h"
#include "game/IAddCards.h"
#include "ui/InputLock.h"
#include "ui/window/WindowManager.h"
#include "windows/offers/OfferWindows.h"
#include "windows/shopwindows/ShopWindows.h"

namespace ottra::managers {

ShopManager::ShopManager(bool isSubscriptions) {
    for (const auto& item : _conf->Purchases().Items()) {
        // With false this skips the subscriptions, with true everything else, so two managers with
        // opposite flags share no row.
        if ((item.ProductType() == iap::eProductType::SUBSCRIPTION) != isSubscriptions) {
            continue;
        }
        // Purchases compare by store id alone, so rows without one would all fall on the same key.
        if (!Assert::Check(!item.StoreId().empty(), "Not loaded item")) {
            continue;
        }
        iap::Purchase purchase(item.StoreId(), item.ProductType());
        // Copied here first, because the next line moves the purchase away.
        _purchases.push_back(purchase);
        _items.insert_or_assign(std::move(purchase), item.StoreId());
    }
}

void ShopManager::BuyMoney(Callback clbk) {
    // A tapped product is bought while the shop stays open; only its closing answers the caller.
    windows::ShopWindow::Create([this, clbk = std::move(clbk)](windows::ShopWindow::eResult result,
                                                               const std::shared_ptr<windows::ShopItem>& item) {
        if (result == windows::ShopWindow::eResult::BUY) {
            if (item) {
                OnTryToBuy(iap::Purchase(item->StoreId(), item->ProductType()));
            }
        } else if (clbk) {
            clbk();
        }
    });
}

void ShopManager::OpenOfferWindow(Callback clbk) {
    // Read before the popup opens and kept by the handler, so the answer buys the offer that was
    // shown even if another is running by then.
    const profile::eOfferType offer = _offerManager->OfferType();
    auto answer = [this, offer, clbk = std::move(clbk)](windows::OfferPopup::eResult result) {
        if (result == windows::OfferPopup::eResult::BUY) {
            if (const std::shared_ptr<windows::ShopItem> item = _shopItems->GetOffer(offer)) {
                OnTryToBuy(iap::Purchase(item->StoreId(), item->ProductType()));
            }
        }
        // The purchase begun above may still be under way at this point.
        if (clbk) {
            clbk();
        }
    };
    if (offer == profile::eOfferType::LANTREE_OFFER) {
        windows::OfferWindow::Create(std::move(answer));
    } else {
        windows::SpecialOfferWindow::Create(std::move(answer));
    }
}

void ShopManager::OnTryToBuy(const iap::Purchase& purchase) {
    // The lock comes first because Buy may call back at once when the store cannot sell; taken
    // afterwards, it would never be freed.
    InputLock::LockAll(SHOP_MANAGER, InputLock::eBackground::BACKGROUND_LOADING_ICON);
    _purchaseManager->Buy(purchase, [] { InputLock::UnLockAll(SHOP_MANAGER); });
}

bool ShopManager::Purchase(const iap::IPurchaseProduct& product) {
    // Done before the early exits below, so that none of them leaves the input locked.
    InputLock::UnLockAll(SHOP_MANAGER);
    const auto found = _items.find(product.Purchase());
    // The row is looked up anew for each sale. If the configuration no longer has it, the answer
    // is false and the sale stays unconfirmed.
    const conf::IConfItem* item = found != _items.end() ? _conf->Purchases().GetItemByStoreId(found->second) : nullptr;
    if (item == nullptr) {
        return false;
    }
    {
        // The enclosing block ends the transaction before the window opens and the sale is
        // reported.
        const auto transaction = _profileManager->CreateSaveTransaction(true);
        if (!transaction) {
            return false;  // Left with the store, which reports it again at its next start.
        }
        windows::ShopItem(*item).Charge(transaction);
        // An ordinary item leaves a running offer alone; only one whose name belongs to an offer
        // type completes it.
        if (_shopItems->TryGetOfferTypeByName(item->Name()) && _offerManager) {
            _offerManager->TryCompleteOffer(transaction);
        }
        transaction.SetIsPayer(true);
        if (const Ref<game::IAddCards> addCards = DI::Get<game::IAddCards>()) {
            addCards->BuySomethingInTheShop();
        }
    }
    // Without a window manager the grant still stands and just isn't shown.
    if (WindowManager::Inst()) {
        OpenPurchaseWindow(*item, nullptr);
    }
    if (const Ref<analytics::IAnalyticsPurchaseCatcher> catcher = DI::Get<analytics::IAnalyticsPurchaseCatcher>()) {
        // Kept in a variable because an empty receipt is reported as absent, not as empty text.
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

// Nothing was granted, so only the input has to be given back.
void ShopManager::Fail(const iap::IPurchaseProduct&, iap::ePurchaseFailReason) {
    InputLock::UnLockAll(SHOP_MANAGER);
}

void ShopManager::OpenPurchaseWindow(const conf::IConfItem& item, Callback clbk) {
    windows::GetResourcesWindow::Create(std::make_shared<windows::ShopItem>(item), std::move(clbk));
}

}  // namespace ottra::managers
