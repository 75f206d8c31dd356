#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"

namespace ottra {

class CloneMap;
class Component;
class FieldContext;
struct HandlerInfo;
template <class T>
struct FieldCodec;

/// One handler that a layout has tied to an event.
struct Wire {
    Ref<Component> target;
    const HandlerInfo* handler = nullptr;
    std::shared_ptr<void> constant;  ///< The argument written in the layout, if any.

    /// `argumentType` is that of the event's argument, or null.
    static std::vector<Wire> Parse(std::string_view text, const std::type_info* argumentType,
                                   const FieldContext& context);
    Wire Cloned(const CloneMap& map) const;
    const Lifetime& Owner() const;
    void Call(const void* argument) const;
};

/// An `Event` of at most one argument that is also a field, so that a layout can subscribe handlers to it:
///
///     onClick="ShopWindow.OnBuyClick(3); @Hint:Bubble.Hide"
///
/// Without "@Path:" the component is looked for on the own object, then above it, then anywhere in the file.
template <class... Arg>
    requires(sizeof...(Arg) <= 1)
class WiredEvent : public Event<Arg...> {
private:
    friend struct FieldCodec<WiredEvent>;

    void Connect(const Wire& wire) {
        _wires.push_back(wire);
        this->Subscribe(&wire.Owner(), [wire](Arg... argument) {
            const void* address = nullptr;
            ((address = &argument), ...);
            wire.Call(address);
        });
    }

    std::vector<Wire> _wires;
};

template <class... Arg>
struct FieldCodec<WiredEvent<Arg...>> {
    static WiredEvent<Arg...> Parse(std::string_view text, const FieldContext& context) {
        const std::type_info* argumentType = nullptr;
        ((argumentType = &typeid(Arg)), ...);
        WiredEvent<Arg...> event;
        for (const Wire& wire : Wire::Parse(text, argumentType, context)) {
            event.Connect(wire);
        }
        return event;
    }

    /// What code has subscribed stays with the original.
    static void Copy(const WiredEvent<Arg...>& from, WiredEvent<Arg...>& to, const CloneMap& map) {
        for (const Wire& wire : from._wires) {
            if (wire.target) {
                to.Connect(wire.Cloned(map));
            }
        }
    }
};

}  // namespace ottra
