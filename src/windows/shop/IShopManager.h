#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/Lifetime.h"
#include "profile/managers/OfferManager.h"
#include "windows/shop/ShopItem.h"

namespace ottra::windows {

/// Finds the items of the store by their names in the configuration, and the timed offers' items by their kind. Every
/// answer is a new item. The store's own shop is `managers::IShopManager`.
class IShopManager : public virtual Lifetime {
public:
    /// Null, after a warning, for a name that the configuration lacks.
    virtual std::shared_ptr<ShopItem> GetShopItem(std::string_view name) const = 0;
    virtual std::shared_ptr<ShopItem> GetOffer(profile::eOfferType offer) const = 0;
    /// Which timed offer the item of that name is, exactly as written; none for any other item.
    virtual std::optional<profile::eOfferType> TryGetOfferTypeByName(std::string_view name) const = 0;
};

/// The lookup over the configuration's purchases.
class ShopManager final : public IShopManager {
public:
    std::shared_ptr<ShopItem> GetShopItem(std::string_view name) const override;
    std::shared_ptr<ShopItem> GetOffer(profile::eOfferType offer) const override;
    std::optional<profile::eOfferType> TryGetOfferTypeByName(std::string_view name) const override;

private:
    DIVar<conf::IConf> _conf;
};

}  // namespace ottra::windows
