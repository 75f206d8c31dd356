#pragma once

#include <memory>
#include <vector>

#include "analytics/AnalyticsSystem.h"
#include "base/Lifetime.h"

namespace ottra::analytics {

/// The base of every worker. `Send` puts the player's common properties in front of an event and hands it to the
/// analytics system.
class Worker : public IWorker, public Lifetime {
public:
    /// Ads shown on this device, kept in the settings store.
    static constexpr std::string_view SHOW_AD_COUNT_KEY = "ANALYTICS_WORKER_SHOW_AD_COUNT";

    void Init(IBroadcast& broadcast, Ref<misc::ISession> session) final;
    /// Ends every subscription that `Keep` was given.
    void Destroy() final;

protected:
    /// Subscribes to the worker's sources.
    virtual void OnInit() = 0;
    virtual void OnDestroy() {}

    /// Holds a subscription made in `OnInit` until `Destroy`.
    void Keep(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

    void SendEvent(std::shared_ptr<const events::IEvent> ev);
    template <class T>
    void Send(T ev) {
        SendEvent(std::make_shared<const T>(std::move(ev)));
    }

    const Ref<misc::ISession>& SessionProp() const { return _session; }
    static int ShowAdCount();
    static void SetShowAdCount(int count);
    static void OnShowAd() { SetShowAdCount(ShowAdCount() + 1); }

private:
    IBroadcast* _broadcast = nullptr;  ///< The analytics system, which owns this worker.
    Ref<misc::ISession> _session;
    std::vector<Subscription> _subscriptions;
};

}  // namespace ottra::analytics
