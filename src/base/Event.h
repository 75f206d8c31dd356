#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/Lifetime.h"

namespace ottra {

namespace detail {
struct Subscriber {
    std::uint64_t id;
    LifeToken owner;
    std::shared_ptr<void> handler;  ///< The event's `std::function`.
};
struct SubscriberList;
}  // namespace detail

/// Ends one subscription ahead of its owner. Dropping the token leaves the subscription running; it may outlive its
/// event.
class Subscription {
public:
    Subscription() = default;

    /// Does nothing when the subscription has ended already.
    void Cancel();
    bool IsActive() const;

private:
    friend class EventBase;

    std::weak_ptr<detail::SubscriberList> _list;
    std::uint64_t _id = 0;
};

/// What every `Event` shares, whatever its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) noexcept = default;
    EventBase& operator=(EventBase&&) noexcept = default;

    /// Ends all of that owner's subscriptions to this event.
    template <class Owner>
    void Unsubscribe(const Owner* owner) const {
        RemoveOwner(LifetimeOf(*owner).Token());
    }

    bool HasSubscribers() const;
    void Clear();

protected:
    Subscription Add(const LifeToken& owner, std::shared_ptr<void> handler) const;

    /// The subscribers as they are now, unaffected by later changes; null if there never were any.
    std::shared_ptr<const std::vector<detail::Subscriber>> Snapshot() const;

private:
    void RemoveOwner(const LifeToken& owner) const;

    mutable std::shared_ptr<detail::SubscriberList> _list;
};

/// Calls its subscribers in the order in which they subscribed. A `const Event&` can be subscribed to but not raised.
///
/// A raise goes to those who were subscribed when it began, skipping any whose owner has died meanwhile. A handler may
/// subscribe, unsubscribe, raise again or destroy the event. An exception ends the raise and passes to the raiser.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    /// Subscribes for as long as `owner` lives. `handler` is a callable or one of the owner's member functions, and
    /// takes either all of the event's arguments or none.
    template <class Owner, class Callable>
    Subscription Subscribe(Owner* owner, Callable handler) const {
        return Add(LifetimeOf(*owner).Token(), std::make_shared<Handler>(Adapt(owner, std::move(handler))));
    }

    /// A new event with this one's present subscribers. From then on the two lists are apart.
    Event Clone() const {
        Event clone;
        if (const auto subscribers = Snapshot()) {
            for (const detail::Subscriber& subscriber : *subscribers) {
                clone.Add(subscriber.owner, subscriber.handler);
            }
        }
        return clone;
    }

    void Raise(Args... args) {
        const auto subscribers = Snapshot();
        if (!subscribers) {
            return;
        }
        for (const detail::Subscriber& subscriber : *subscribers) {
            if (subscriber.owner.IsAlive()) {
                (*static_cast<Handler*>(subscriber.handler.get()))(args...);
            }
        }
    }

private:
    template <class Owner, class Callable>
    static Handler Adapt(Owner* owner, Callable handler) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            if constexpr (std::is_invocable_v<Callable, Owner*, Args...>) {
                return [owner, handler](Args... args) { (owner->*handler)(std::forward<Args>(args)...); };
            } else {
                return [owner, handler](Args...) { (owner->*handler)(); };
            }
        } else if constexpr (std::is_invocable_v<Callable&, Args...>) {
            return handler;
        } else {
            return [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }
};

}  // namespace ottra
