#pragma once

#include <cstdint>
#include <string>

#include "base/EnumNames.h"

namespace ottra::kvanalytics {

enum class ADDRESSFAM : std::uint8_t { IPv4, IPv6 };

constexpr auto EnumNames(ADDRESSFAM) {
    return NamesInOrder<ADDRESSFAM>("IPv4", "IPv6");
}

/// The machine's addresses, as the analytics could report them. Nothing calls it.
class IPManager {
public:
    /// The last address of that family among the network interfaces that were up at launch, loopback left out;
    /// empty when there is none.
    static std::string GetIP(ADDRESSFAM family);
};

}  // namespace ottra::kvanalytics
