/*
 * Picks the last listed address of the wanted family, telling IPv6 from IPv4 by the colon that
 * only IPv6 text contains.
 */
#include "analytics/client/IPManager.h"

#include "platform/Platform.h"

namespace ottra::kvanalytics {

std::string IPManager::GetIP(ADDRESSFAM family) {
    std::string last;
    for (const std::string& address : platform::Current().device.hostAddresses) {
        const bool isV6 = address.find(':') != std::string::npos;
        if (isV6 == (family == ADDRESSFAM::IPv6)) {
            last = address;
        }
    }
    return last;
}

}  // namespace ottra::kvanalytics
