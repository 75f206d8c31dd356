/*
 * Loads stored events and hands each new one to the worker for its class. `OnLoadEvents` passes
 * them to `Process`, which drops known ids, decodes the rest and calls the worker, or parks the
 * event in `_unknownEvents` until `SetWorker` collects it. `Init` must come first, as it supplies
 * the requests object used for loading and sending.
 */
#include "backend/events/EventSystem.h"

#include "base/Assert.h"

namespace ottra::backend {

void EventSystem::GameEvent::Complete() const {
    if (requests) {
        requests->CompleteEvents({.ids = {id}}, nullptr);
    }
}

void EventSystem::Init(Ref<IGameRequests> gameRequests, Action clbk) {
    _gameRequests = std::move(gameRequests);
    // Must precede the load: an event of an unregistered class fails to decode, and its id is by
    // then marked as processed.
    _eventsFactory.Register<events::Payment>();
    TrySync(std::move(clbk));
}

void EventSystem::TrySync(Action clbk) {
    if (clbk) {
        _onSyncComplete.push_back(std::move(clbk));
    }
    // During a load only the callback is added, so several callers share one request and one
    // answer.
    if (!std::exchange(_isSyncProcess, true)) {
        _gameRequests->LoadEvents({}, Guard([this](const std::optional<LoadedEvents>& reply) { OnLoadEvents(reply); }));
    }
}

void EventSystem::SendEvent(std::uint64_t userId, const events::Event& event, Action clbk) {
    const auto onReply = [clbk = std::move(clbk)](const std::optional<BoolResult>& /*reply*/) {
        if (clbk) {
            clbk();
        }
    };
    _gameRequests->SendEvent({.toUserId = userId, .data = EventsFactory::Serialize(event).ToByteArray()}, onReply);
}

void EventSystem::SetWorker(std::string_view eventId, Worker worker) {
    if (!Assert::Check(_workers.emplace(eventId, worker).second, "Type Nimbra.Game.Events.{} already has added",
                       eventId)) {
        return;
    }
    // The list is emptied before any worker call, so an event is not handed over twice from here.
    for (const GameEvent& waiting : std::exchange(_unknownEvents[eventId], {})) {
        worker(waiting);
    }
}

void EventSystem::OnLoadEvents(const std::optional<LoadedEvents>& reply) {
    _isSyncProcess = false;
    // Taken first: a worker may start the next load, whose callback must wait for that one.
    const std::vector<Action> callbacks = std::exchange(_onSyncComplete, {});
    // A failed load delivers no events but still runs the callbacks, so nobody is left waiting.
    if (reply) {
        for (const LoadedEvents::Event& stored : reply->events) {
            Process(stored);
        }
    }
    for (const Action& callback : callbacks) {
        callback();
    }
}

void EventSystem::Process(const LoadedEvents::Event& stored) {
    // The id is recorded before decoding, so an event that cannot be read is reported once and not
    // at every sync.
    if (!_processedIds.insert(stored.id).second) {
        return;
    }
    const std::optional<Msg<>> envelope = Msg<>::CreateBaseMessage(stored.data);
    const auto event = envelope ? _eventsFactory.Deserialize(*envelope) : nullptr;
    if (!Assert::Check(event != nullptr, "Incorrect deserialize event")) {
        return;
    }

    const GameEvent received{stored.id, stored.userIdFrom, event, stored.dtCreation, _gameRequests};
    if (const auto worker = _workers.find(event->Id()); worker != _workers.end()) {
        worker->second(received);
    } else {
        _unknownEvents[event->Id()].push_back(received);
    }
}

}  // namespace ottra::backend
