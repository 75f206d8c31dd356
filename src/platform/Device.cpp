/*
 * Gathers facts about the machine from system files, the environment and its network interfaces,
 * or makes up fixed ones for a virtual device. Both ways form the unique id through IdFrom,
 * starting from the application's id.
 */
#include "platform/Device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <openssl/sha.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <span>

#include "base/Bytes.h"
#include "platform/FileStore.h"

namespace ottra::platform {
namespace {

std::string FirstLineOf(const char* file) {
    // An unreadable file counts as empty, which lets the caller use a substitute. Without a line
    // break the whole text is kept.
    const std::string text = ReadWholeFile(file).value_or("");
    return text.substr(0, text.find('\n'));
}

/// A digest, so that the machine's own id never leaves it.
std::string IdFrom(const std::string& source) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(AsBytes(source).data(), source.size(), digest.data());
    return ToHex(std::span(digest).first<16>());
}

std::string SystemLanguage() {
    // In POSIX order of precedence; the first variable that is set and not empty decides.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            const std::string_view locale = value;
            // de_DE.UTF-8 gives de. C.UTF-8 gives C, which is not two letters long and so becomes
            // en.
            const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
            return language.size() == 2 ? std::string(language) : "en";
        }
    }
    return "en";
}

std::vector<std::string> HostAddresses() {
    std::vector<std::string> addresses;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return addresses;
    }
    // One pass for each family puts the IPv4 addresses before the IPv6 ones.
    for (const int family : {AF_INET, AF_INET6}) {
        const socklen_t size = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
            const bool isUsable = (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK);
            std::array<char, NI_MAXHOST> text;
            // An interface may have no address at all, so the pointer is tested before its family.
            // NI_NUMERICHOST writes the address in digits without asking a name server.
            if (isUsable && entry->ifa_addr && entry->ifa_addr->sa_family == family &&
                getnameinfo(entry->ifa_addr, size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
                addresses.emplace_back(text.data());
            }
        }
    }
    freeifaddrs(interfaces);
    return addresses;
}

}  // namespace

Device Device::OfThisMachine() {
    utsname system{};
    uname(&system);
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    const std::string machineId = FirstLineOf("/etc/machine-id");

    Device device;
    device.model = product.empty() ? fmt::format("PC ({})", system.machine) : product;
    device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    // The host name stands in for a missing machine id; renaming the host then changes the id.
    device.uniqueId = IdFrom(
        fmt::format("{} {} {}", device.applicationId, machineId.empty() ? system.nodename : machineId, getuid()));
    device.language = SystemLanguage();
    device.hostAddresses = HostAddresses();
    device.isNetworkReachable = !device.hostAddresses.empty();
    return device;
}

Device Device::Virtual(unsigned long long number) {
    Device device;
    device.model = "Virtual device";
    device.operatingSystem = "Linux";
    device.uniqueId = IdFrom(fmt::format("{} virtual {}", device.applicationId, number));
    device.language = "en";
    // From a range reserved for documentation, so it belongs to no real host.
    device.hostAddresses = {"192.0.2.1"};
    device.isNetworkReachable = true;
    return device;
}

}  // namespace ottra::platform
