/*
 * Picks the first host address whose text has no colon, since IPv6 texts contain one; the
 * platform's order decides between several.
 */
#include "analytics/misc/IPAddressService.h"

#include <algorithm>

#include "platform/Platform.h"

namespace ottra::analytics::misc {

std::string IPAddressService::IP() const {
    const std::vector<std::string>& addresses = platform::Current().device.hostAddresses;
    const auto v4 = std::ranges::find_if(
        addresses, [](const std::string& address) { return address.find(':') == std::string::npos; });
    return v4 != addresses.end() ? *v4 : std::string(NO_ADDRESS);
}

}  // namespace ottra::analytics::misc
