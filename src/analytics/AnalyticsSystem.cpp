/*
 * Hands events to the broadcasts and starts and stops the workers. Both kinds must be pushed
 * before Init; later ones are refused. Init gives each worker this system and the session.
 */
#include "analytics/AnalyticsSystem.h"

#include "base/Assert.h"

namespace ottra::analytics {

void AnalyticsSystem::PushWorker(std::shared_ptr<IWorker> worker) {
    if (Assert::Check(!_isInit, "")) {
        _workers.push_back(std::move(worker));
    }
}

void AnalyticsSystem::PushBroadcast(std::shared_ptr<IBroadcast> broadcast) {
    if (Assert::Check(!_isInit, "")) {
        _broadcasts.push_back(std::move(broadcast));
    }
}

void AnalyticsSystem::Init(Ref<misc::ISession> session) {
    if (!Assert::Check(!_isInit, "")) {
        return;
    }
    _session = std::move(session);
    // Set before the loop, so a worker that pushes another during its own Init is refused and the
    // list stays unchanged.
    _isInit = true;
    for (const auto& worker : _workers) {
        worker->Init(*this, _session);
    }
}

void AnalyticsSystem::Send(const std::shared_ptr<const events::IEvent>& ev) {
    for (const auto& broadcast : _broadcasts) {
        broadcast->Send(ev);
    }
}

void AnalyticsSystem::OnDestroy() {
    // Workers that were never initialised are not destroyed.
    if (!_isInit || !IsInstance()) {
        return;
    }
    for (const auto& worker : _workers) {
        worker->Destroy();
    }
}

}  // namespace ottra::analytics
