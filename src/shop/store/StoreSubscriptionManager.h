#pragma once

#include <memory>

#include "backend/GameRequests.h"
#include "base/Lifetime.h"
#include "profile/managers/SubscriptionDataManager.h"
#include "shop/store/DesktopStore.h"

namespace ottra::iap::store {

/// Keeps the profile's record of the subscription in step with the store.
class ISubscriptionManager {
public:
    virtual ~ISubscriptionManager() = default;

    virtual void OnPurchaseManagerInit(const DesktopStore& store, const std::vector<const StoreProduct*>& products) = 0;
    virtual void SetSubscription(const StoreProduct& product) = 0;
    virtual bool IsAnySubscriptionActive() const = 0;
};

/// What the game's start-up uses: the store says whether a subscription still runs.
class SubscriptionManagerStore : public ISubscriptionManager, public Lifetime {
public:
    explicit SubscriptionManagerStore(std::shared_ptr<profile::ISubscriptionDataManager> data)
        : _data(std::move(data)) {}

    void OnPurchaseManagerInit(const DesktopStore& store, const std::vector<const StoreProduct*>& products) override;
    void SetSubscription(const StoreProduct& product) override;
    bool IsAnySubscriptionActive() const override { return _data->ActiveSubscription().has_value(); }

protected:
    std::shared_ptr<profile::ISubscriptionDataManager> _data;
};

/// Forgets the subscription whenever the store starts.
class SubscriptionManagerFake final : public SubscriptionManagerStore {
public:
    using SubscriptionManagerStore::SubscriptionManagerStore;

    void OnPurchaseManagerInit(const DesktopStore&, const std::vector<const StoreProduct*>&) override {
        _data->DeactivateSubscription();
    }
};

/// For a game whose backend keeps the record of subscriptions: a subscription that the profile holds goes on while the
/// backend lists its product, whatever the store says. Without an answer it stays as it is, so that a player who has
/// paid keeps it offline.
class SubscriptionManagerNimbra final : public SubscriptionManagerStore {
public:
    SubscriptionManagerNimbra(std::shared_ptr<profile::ISubscriptionDataManager> data,
                              Ref<backend::IGameRequests> gameRequests)
        : SubscriptionManagerStore(std::move(data)), _gameRequests(std::move(gameRequests)) {}

    void OnPurchaseManagerInit(const DesktopStore& store, const std::vector<const StoreProduct*>& products) override;

private:
    void OnLoadedSubscribes(const backend::LoadedSubscribes& answer);

    Ref<backend::IGameRequests> _gameRequests;
};

}  // namespace ottra::iap::store
