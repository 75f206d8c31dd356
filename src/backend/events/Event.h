#pragma once

#include <string>
#include <string_view>

#include "netmessage/Msg.h"

/// The kinds of thing that lie in a user's inbox. A namespace of their own keeps this `Event` apart from the signal.
namespace ottra::backend::events {

/// A subclass has a default constructor and a `static constexpr std::string_view ID`, which `Id` answers.
class Event {
public:
    virtual ~Event() = default;

    /// The class's name on the wire.
    virtual std::string_view Id() const = 0;
    virtual Msg<> Serialize() const = 0;
    virtual void Deserialize(const Msg<>& data) = 0;

    /// Null when it is no `T`.
    template <class T>
    const T* To() const {
        return dynamic_cast<const T*>(this);
    }
};

/// A completed purchase. Any user can send one, so trust only those that have no sender.
struct Payment final : Event {
    static constexpr std::string_view ID = "Payment";
    enum class eMsg { PRODUCT_CODE, IS_SUBSCRIBE };

    std::string productCode;
    bool isSubscribe = false;

    std::string_view Id() const override { return ID; }
    Msg<> Serialize() const override;
    void Deserialize(const Msg<>& data) override;
};

}  // namespace ottra::backend::events
