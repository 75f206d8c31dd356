#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/GameRequests.h"
#include "backend/events/EventsFactory.h"

namespace ottra::backend {

/// The user's inbox at the backend. Each event goes, once in a run, to the worker set for its class, or waits for one.
class EventSystem final : public virtual Lifetime {
public:
    using Action = std::function<void()>;

    struct GameEvent {
        std::uint64_t id = 0;
        std::optional<std::uint64_t> userFrom;  ///< Absent when the backend itself sent it.
        std::shared_ptr<const events::Event> event;
        DateTime dtCreationUtc;
        Ref<IGameRequests> requests;

        /// Takes it out of the inbox. Until then it comes again in every run.
        void Complete() const;
    };

    template <class T>
    struct GameEventExt : GameEvent {
        const T& Ev() const { return *event->To<T>(); }
    };

    /// Starts the first load; `clbk` runs when its events have been handed out.
    void Init(Ref<IGameRequests> gameRequests, Action clbk);
    /// Loads the inbox again, or joins the load that is under way.
    void TrySync(Action clbk);

    /// Hands over at once the events of class `T` that have been waiting. A second worker warns and is ignored.
    template <class T>
    void SetEventWorker(std::function<void(const GameEventExt<T>&)> handler) {
        SetWorker(T::ID, [handler = std::move(handler)](const GameEvent& received) { handler({received}); });
    }

    /// `clbk` runs when the backend has answered, whatever it says.
    void SendEvent(std::uint64_t userId, const events::Event& event, Action clbk);

private:
    using Worker = std::function<void(const GameEvent&)>;

    void SetWorker(std::string_view eventId, Worker worker);
    void OnLoadEvents(const std::optional<LoadedEvents>& reply);
    void Process(const LoadedEvents::Event& stored);

    Ref<IGameRequests> _gameRequests;
    EventsFactory _eventsFactory;
    std::set<std::uint64_t> _processedIds;
    std::map<std::string_view, std::vector<GameEvent>> _unknownEvents;  ///< Waiting for a worker.
    std::map<std::string_view, Worker> _workers;
    std::vector<Action> _onSyncComplete;
    bool _isSyncProcess = false;
};

using IEventSystem = EventSystem;
template <class T>
using IGameEvent = EventSystem::GameEventExt<T>;

}  // namespace ottra::backend
