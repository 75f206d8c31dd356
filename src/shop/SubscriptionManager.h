#pragma once

#include "profile/managers/IGameProgressManager.h"
#include "shop/ShopManager.h"

namespace ottra::managers {

/// The shop of the subscriptions, with the rules of when the map offers one: on the first question after reaching
/// the subscription level, then once in every so many played games, and on opening the map at most once a run.
class SubscriptionManager final : public ShopManager, public ISubscriptionManager {
public:
    static constexpr std::string_view LOCK = "SUBSCRIPTION_MANAGER";

    SubscriptionManager() : ShopManager(true) {}

    bool IsSubscriptionLevelReached() const override;
    bool IsCanShowSubscriptionPurchase() override;
    bool TryShowLevelSubscription() override;
    void IncrementPlayedGames() override;
    bool IsCanBuySubscription() const override { return _conf->Global().IsCanBuySubscription(); }
    void BuySubscription(ISubscriptionManager::Callback clbk) override;

protected:
    void OpenPurchaseWindow(const conf::IConfItem& item, Callback clbk) override;

private:
    int Level() const { return _gameProgressManager->CurrentLevel().LevelId(); }
    bool IsSubscribed() const { return _purchaseManager->IsAnySubscriptionActive(); }

    DIVar<profile::IGameProgressManager> _gameProgressManager;
    bool _isJoinSubscriptionShown = false;
    bool _isAnySubscriptionShown = false;
    int _gamesPlayed = 0;
};

}  // namespace ottra::managers
