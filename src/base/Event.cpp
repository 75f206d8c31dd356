/*
 * Keeps an event's subscribers in a list that the event owns and each `Subscription` refers to
 * weakly, by id. A raise walks a snapshot, which is a second holder of the same vector, and a
 * change that finds such a holder works on a copy. Dead owners are swept out only when the list
 * changes, so queries test `IsAlive` themselves.
 */
#include "base/Event.h"

#include <algorithm>

namespace ottra {

using detail::Subscriber;

/// Copied on write while a raise holds the subscribers, so raising itself allocates nothing.
struct detail::SubscriberList {
    std::shared_ptr<std::vector<Subscriber>> subscribers = std::make_shared<std::vector<Subscriber>>();
    std::uint64_t lastId = 0;

    /// Also sweeps out those whose owner has died.
    template <class Predicate>
    void RemoveIf(Predicate shouldGo) {
        if (subscribers.use_count() > 1) {
            subscribers = std::make_shared<std::vector<Subscriber>>(*subscribers);
        }
        // A handler's captures may touch this list as they die, so they are kept until it is in order again.
        std::vector<Subscriber> removed;
        for (Subscriber& subscriber : *subscribers) {
            if (!subscriber.owner.IsAlive() || shouldGo(subscriber)) {
                removed.push_back(std::move(subscriber));
            }
        }
        // Moving a subscriber out left its handler null, which marks it for erasing; the others
        // keep their order.
        std::erase_if(*subscribers, [](const Subscriber& subscriber) { return !subscriber.handler; });
    }
};

void Subscription::Cancel() {
    // The locked pointer keeps the list alive even if a dying capture destroys the event.
    if (const auto list = std::exchange(_list, {}).lock()) {
        list->RemoveIf([id = _id](const Subscriber& subscriber) { return subscriber.id == id; });
    }
}

bool Subscription::IsActive() const {
    const auto list = _list.lock();
    return list && std::ranges::any_of(*list->subscribers, [this](const Subscriber& subscriber) {
               return subscriber.id == _id && subscriber.owner.IsAlive();
           });
}

bool EventBase::HasSubscribers() const {
    return _list && std::ranges::any_of(*_list->subscribers, &LifeToken::IsAlive, &Subscriber::owner);
}

void EventBase::Clear() {
    // A raise under way goes on with its snapshot, while older `Subscription`s can no longer reach
    // the event's next list.
    _list.reset();
}

Subscription EventBase::Add(const LifeToken& owner, std::shared_ptr<void> handler) const {
    if (!_list) {
        _list = std::make_shared<detail::SubscriberList>();
    }
    // The predicate picks nobody: the call sweeps out dead owners and, above all, detaches the
    // vector from a running raise, which `push_back` could otherwise reallocate under its feet.
    _list->RemoveIf([](const Subscriber&) { return false; });
    _list->subscribers->push_back({++_list->lastId, owner, std::move(handler)});

    Subscription subscription;
    subscription._list = _list;
    subscription._id = _list->lastId;
    return subscription;
}

std::shared_ptr<const std::vector<Subscriber>> EventBase::Snapshot() const {
    return _list ? _list->subscribers : nullptr;
}

void EventBase::RemoveOwner(const LifeToken& owner) const {
    if (_list) {
        _list->RemoveIf([&owner](const Subscriber& subscriber) { return subscriber.owner == owner; });
    }
}

}  // namespace ottra
