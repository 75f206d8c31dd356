/*
 * Replaces the purchase manager in tests. The public flag alone decides whether a subscription
 * runs, while purchases, restores and workers are ignored and no product is ever found.
 */
#pragma once

#include <memory>

#include "base/Event.h"
#include "base/Lifetime.h"
#include "shop/IPurchaseManager.h"

namespace ottra::test {

/// A store that only knows whether a subscription runs.
class SubscriptionStore final : public iap::IPurchaseManager, public Lifetime {
public:
    bool IsInit() const override { return false; }
    const Event<>& OnInit() const override { return event; }
    // The callback is dropped without being called, so code that waits for the outcome of a
    // purchase gets no answer here.
    void Buy(const iap::Purchase& /*purchase*/, Callback /*clbk*/) override {}
    void RestorePurchases(std::function<void(bool)> /*clbk*/) override {}
    void PushWorker(const iap::Purchase& /*purchase*/, Ref<iap::IPurchaseWorker> /*worker*/) override {}
    void PopWorker(const iap::Purchase& /*purchase*/) override {}
    bool IsPurchaseAvailable(const iap::Purchase& /*purchase*/) const override { return false; }
    bool IsAnySubscriptionActive() const override { return isSubscribed; }
    std::shared_ptr<iap::IPurchaseProduct> GetProduct(const iap::Purchase& /*purchase*/) const override {
        return nullptr;
    }
    const Event<>& OnBuyStart() const override { return event; }

    bool isSubscribed = false;
    // Both event getters hand out this one object, so firing it reaches the listeners of either.
    Event<> event;
};

}  // namespace ottra::test
