#pragma once

#include <optional>
#include <string>

#include "base/Decimal.h"
#include "base/Event.h"

namespace ottra::analytics {

/// A store purchase as the shop reports it.
struct ShopPurchase {
    std::string itemName;      ///< The configured item's store id.
    std::string currencyType;  ///< "real_money".
    Decimal revenue;           ///< What the store charged, in its currency.
    Decimal revenueUsd;        ///< The configured price in US dollars.
    std::string contentId;     ///< The store's product id.
    std::string content;
    std::string currency;  ///< The store's code of the currency of `revenue`.
    std::string orderId;   ///< The store's transaction id.
    bool isSubscription = false;
    /// The store's receipt, JSON text; absent when the store gave none.
    std::optional<std::string> receipt;
};

using dOnBuyBooster = Event<int, const std::string&, int, int>;
using dOnBuyCards = Event<int, const std::string&, int, int>;
using dOnTurnBack = Event<int, int>;
using dOnShopPurchase = Event<const ShopPurchase&>;
using dOnBuyJoker = Event<int, int>;

/// Where the game reports what the player pays for. Each report raises its event at once with the same values.
class IAnalyticsPurchaseCatcher {
public:
    virtual ~IAnalyticsPurchaseCatcher() = default;

    virtual void SendBuyBooster(int lvlNum, const std::string& itemType, int itemCost, int number);
    virtual void SendBuyCards(int lvlNum, const std::string& itemType, int itemCost, int number);
    virtual void SendTurnBack(int lvlNum, int actionCost);
    virtual void SendShopPurchase(const ShopPurchase& purchase);
    virtual void SendBuyJoker(int lvlNum, int itemCost);

    const dOnBuyBooster& OnBuyBooster() const { return _onBuyBooster; }
    const dOnBuyCards& OnBuyCards() const { return _onBuyCards; }
    const dOnTurnBack& OnTurnBack() const { return _onTurnBack; }
    const dOnShopPurchase& OnShopPurchase() const { return _onShopPurchase; }
    const dOnBuyJoker& OnBuyJoker() const { return _onBuyJoker; }

private:
    dOnBuyBooster _onBuyBooster;
    dOnBuyCards _onBuyCards;
    dOnTurnBack _onTurnBack;
    dOnShopPurchase _onShopPurchase;
    dOnBuyJoker _onBuyJoker;
};

}  // namespace ottra::analytics
