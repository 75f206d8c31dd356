#pragma once

#include <string>

#include "core/SceneSingleton.h"

namespace ottra::analytics::misc {

/// The device's own address on the network. Nothing reads it.
class IPAddressService final : public SceneSingleton<IPAddressService> {
public:
    static constexpr float TIME_TO_NEXT_PING = 60;  ///< Seconds; unused.
    static constexpr std::string_view NO_ADDRESS = "0.0.0.0";

    /// The first IPv4 address of the machine, or `NO_ADDRESS`.
    std::string IP() const;
};

using IIPAddressService = IPAddressService;

}  // namespace ottra::analytics::misc
