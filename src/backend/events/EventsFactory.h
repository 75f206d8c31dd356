#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "backend/events/Event.h"

namespace ottra::backend {

/// Wraps an inbox event into an envelope that names its class, and unwraps it again.
class EventsFactory {
public:
    enum class eMsg { ID, DATA };

    template <class T>
    void Register() {
        _events[T::ID] = [] { return std::make_shared<T>(); };
    }

    static Msg<> Serialize(const events::Event& event);
    /// Null for an unknown class or an envelope without data.
    std::shared_ptr<const events::Event> Deserialize(const Msg<>& envelope) const;

private:
    std::map<std::string_view, std::function<std::shared_ptr<events::Event>()>> _events;
};

using IEventsFactory = EventsFactory;

}  // namespace ottra::backend
