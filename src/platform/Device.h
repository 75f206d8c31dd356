#pragma once

#include <string>
#include <vector>

namespace ottra::platform {

/// Facts about the machine and the application. The screen's are the window's. A test may overwrite any of them.
struct Device {
    std::string model;
    std::string operatingSystem;
    /// 32 hexadecimal digits, the same for this user on this machine, and of no use to any other application.
    std::string uniqueId;
    /// Two lower-case letters, such as "en".
    std::string language;
    /// A desktop has none, so this is the all-zero id by which a phone says that tracking is off.
    std::string advertisingId = "00000000-0000-0000-0000-000000000000";

    std::string productName = "Ottra Merivale Solitaire";
    std::string applicationId = "games.larkmoor.ottra";
    std::string applicationVersion = "1.4.5";

    /// Addresses of the network interfaces that were up at launch, loopback left out; IPv4 ones come first.
    std::vector<std::string> hostAddresses;
    /// Whether there was any network at launch. It says nothing about a particular server.
    bool isNetworkReachable = false;

    static Device OfThisMachine();
    /// The same everywhere, for runs that must repeat. Each `number` is another device.
    static Device Virtual(unsigned long long number);
};

}  // namespace ottra::platform
