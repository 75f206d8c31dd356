/*
 * Wraps a store product together with the purchase derived from it, and maps product kinds between
 * the game and the store by their shared numbers.
 */
#include "shop/store/PurchaseProduct.h"

#include <fmt/format.h>

#include <utility>

namespace ottra::iap::store {
namespace {

template <class To, class From>
To ConvertKind(From value) {
    const int number = static_cast<int>(value);
    // Both enumerations use 0 to 2, so a 3 from either side throws instead of becoming an unnamed
    // value.
    if (number < 0 || number > 2) {
        throw ProductTypeConvert::ProductTypeConvertExeption(
            fmt::format("No kind of product has the number {}", number));
    }
    return static_cast<To>(number);
}

}  // namespace

// `_purchase` reads the id and kind from `_product`, not from the moved-from parameter, so
// `_product` must stay declared first in the class.
PurchaseProduct::PurchaseProduct(store::StoreProduct product)
    : _product(std::move(product)), _purchase(_product.id, ProductTypeConvert::Convert(_product.kind)) {}

eStoreProductKind ProductTypeConvert::Convert(eProductType type) {
    return ConvertKind<eStoreProductKind>(type);
}

eProductType ProductTypeConvert::Convert(eStoreProductKind kind) {
    return ConvertKind<eProductType>(kind);
}

}  // namespace ottra::iap::store
