/*
 * Builds fresh shop items from the configured purchases, looked up by name or by timed-offer kind,
 * and maps a name back to its offer kind. One small table serves both directions of the offer
 * lookup.
 */
#include <array>
#include <utility>

#include "base/Assert.h"
#include "conf/Conf.h"
#include "windows/shop/IShopManager.h"

namespace ottra::windows {
namespace {

using profile::eOfferType;

/// Each timed offer is sold under a name of its own.
constexpr std::array<std::pair<eOfferType, std::string_view>, 3> OFFER_ITEMS = {{
    {eOfferType::LANTREE_OFFER, "lantree_offer"},
    {eOfferType::SPECIAL_OFFER_PAYER, "special_offer_payer"},
    {eOfferType::SPECIAL_OFFER_NONPAYER, "special_offer_nonpayer"},
}};

}  // namespace

std::shared_ptr<ShopItem> ShopManager::GetShopItem(std::string_view name) const {
    const conf::IConfItem* item = _conf->Purchases().GetItem(name);
    return item != nullptr ? std::make_shared<ShopItem>(*item) : nullptr;
}

std::shared_ptr<ShopItem> ShopManager::GetOffer(eOfferType offer) const {
    for (const auto& [type, name] : OFFER_ITEMS) {
        if (type == offer) {
            // The kind becomes a name first, so an offer that the purchases lack gives null just
            // as any other name does.
            return GetShopItem(name);
        }
    }
    // Reached only by a kind without a row in the table.
    Assert::Check(false, "Not found case label: {}", static_cast<int>(offer));
    return nullptr;
}

std::optional<eOfferType> ShopManager::TryGetOfferTypeByName(std::string_view name) const {
    for (const auto& [type, itemName] : OFFER_ITEMS) {
        if (itemName == name) {
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace ottra::windows
