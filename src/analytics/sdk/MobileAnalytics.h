#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/Decimal.h"

namespace ottra::analytics::sdk {

/// The mobile analytics service. The desktop has none, so its calls are only recorded on this machine.
class MobileAnalytics {
public:
    using Value = std::variant<int, float, bool, std::string>;
    using Values = std::vector<std::pair<std::string, Value>>;

    /// A payment as the service reads it, with the store's proof when there is one.
    struct Revenue {
        Decimal price;
        std::string currency;
        std::string productId;
        struct Receipt {
            std::string data;
            std::string signature;
        };
        std::optional<Receipt> receipt;
    };

    static void ReportEvent(const std::string& name, const Values& values);
    static void ReportRevenue(const Revenue& revenue);
    /// Sends what is buffered at once.
    static void Flush();
};

/// The attribution service, recorded on this machine alone like the one above.
class Attribution {
public:
    static void SetIsDebug(bool isDebug);
    /// `devKey` is the account's key: it is never recorded.
    static void Init(const std::string& devKey, const std::string& appId);
    static void Start();
    static void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values);
};

}  // namespace ottra::analytics::sdk
