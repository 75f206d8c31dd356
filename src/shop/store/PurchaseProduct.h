#pragma once

#include "shop/IPurchaseManager.h"
#include "shop/store/DesktopStore.h"

namespace ottra::iap::store {

/// The store's product as the game sees it, as it stood when the store reported it.
class PurchaseProduct final : public IPurchaseProduct {
public:
    explicit PurchaseProduct(StoreProduct product);

    const ottra::iap::Purchase& Purchase() const override { return _purchase; }
    Decimal LocalizedPrice() const override { return _product.localizedPrice; }
    std::string LocalizedPriceString() const override { return _product.localizedPriceString; }
    std::string Id() const override { return _product.id; }
    std::string Currency() const override { return _product.isoCurrencyCode; }
    std::string TransactionID() const override { return _product.transactionID; }
    std::string Receipt() const override { return _product.receipt; }

    const store::StoreProduct& Product() const { return _product; }

private:
    store::StoreProduct _product;
    ottra::iap::Purchase _purchase;
};

/// Between the game's kinds of product and the store's; the numbers are the same.
class ProductTypeConvert {
public:
    class ProductTypeConvertExeption final : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Throw `ProductTypeConvertExeption` for a value outside the three kinds.
    static eStoreProductKind Convert(eProductType type);
    static eProductType Convert(eStoreProductKind kind);
};

/// The player cancelled, or anything else went wrong.
class PurchaseFailReasonConvert {
public:
    static ePurchaseFailReason Convert(eStoreFailure reason) {
        return reason == eStoreFailure::USER_CANCELLED ? ePurchaseFailReason::CANCEL : ePurchaseFailReason::ERROR;
    }
};

}  // namespace ottra::iap::store
