#pragma once

#include <memory>
#include <vector>

#include "analytics/events/Event.h"
#include "analytics/misc/Session.h"
#include "core/SceneSingleton.h"

namespace ottra::analytics {

/// Where finished events go: an output of the analytics.
class IBroadcast {
public:
    virtual ~IBroadcast() = default;

    virtual void Send(const std::shared_ptr<const events::IEvent>& ev) = 0;
};

/// Turns reports of the game into events. It keeps what `Init` gives it and subscribes to its sources there.
class IWorker {
public:
    virtual ~IWorker() = default;

    virtual void Init(IBroadcast& broadcast, Ref<misc::ISession> session) = 0;
    /// Unsubscribes.
    virtual void Destroy() = 0;
};

/// Owns the workers and the broadcasts: it starts every worker once and hands every event to every broadcast, in
/// the order in which they were pushed. Once started its lists are closed. It lives under the game's root, so a
/// restart builds it anew with new workers.
class AnalyticsSystem final : public SceneSingleton<AnalyticsSystem>, public IBroadcast {
public:
    /// Only before `Init`.
    void PushWorker(std::shared_ptr<IWorker> worker);
    void PushBroadcast(std::shared_ptr<IBroadcast> broadcast);
    /// Once.
    void Init(Ref<misc::ISession> session);

    void Send(const std::shared_ptr<const events::IEvent>& ev) override;

private:
    void OnDestroy() override;

    bool _isInit = false;
    std::vector<std::shared_ptr<IWorker>> _workers;
    std::vector<std::shared_ptr<IBroadcast>> _broadcasts;
    Ref<misc::ISession> _session;
};

using IAnalyticsSystem = AnalyticsSystem;

}  // namespace ottra::analytics
