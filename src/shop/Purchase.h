#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "conf/areas/Purchases.h"

namespace ottra::iap {

using eProductType = conf::eProductType;

enum class ePurchaseFailReason { CANCEL, ERROR };

constexpr auto EnumNames(ePurchaseFailReason) {
    return NamesInOrder<ePurchaseFailReason>("CANCEL", "ERROR");
}

/// Names one product of the store. References with the same id are the same product, whatever kind they say.
class Purchase {
public:
    Purchase(std::string productId, eProductType productType)
        : _productId(std::move(productId)), _productType(productType) {}

    /// The store's id, which is the configuration's store id.
    const std::string& ProductID() const { return _productId; }
    eProductType ProductType() const { return _productType; }

    bool operator==(const Purchase& other) const { return _productId == other._productId; }

private:
    std::string _productId;
    eProductType _productType;
};

}  // namespace ottra::iap

template <>
struct std::hash<ottra::iap::Purchase> {
    std::size_t operator()(const ottra::iap::Purchase& purchase) const noexcept {
        return std::hash<std::string>{}(purchase.ProductID());
    }
};
