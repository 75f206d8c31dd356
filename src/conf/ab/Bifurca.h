#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Decimal.h"
#include "core/SceneSingleton.h"

namespace ottra::conf {

/// The client of the A/B-testing service: it asks for the player's groups, and reports what the tests are judged by.
/// Reports are dropped until `EnableLogging`, and after five failed tries. Amounts are US dollars.
class Bifurca final : public SceneSingleton<Bifurca> {
public:
    using dOnInit = std::function<void(bool isSuccess, const std::string& reply)>;
    using dOnInitDeferred = std::function<void(const std::string& reply)>;

    static constexpr float WEB_REQUEST_TIMEOUT_S = 5;

    /// Asks for the groups. `onInit` is called once, within the time-out and perhaps before this returns.
    /// A reply that comes later goes to `onInitDeferred`.
    void Init(std::string userId, dOnInit onInit, dOnInitDeferred onInitDeferred);
    void EnableLogging() { _isLoggingEnabled = true; }

    /// An ad was shown.
    void Impression();

    // With the store's proof, the service verifies the purchase.
    void IAPAndroid(Decimal amount);
    void IAPAndroid(Decimal amount, const std::string& packageName, const std::string& productId,
                    const std::string& token);
    void IAPIOS(Decimal amount) { IAPAndroid(amount); }
    void IAPIOS(Decimal amount, const std::string& receiptData);
    void SubscriptionAndroid(Decimal amount, int periodDays);
    void SubscriptionAndroid(Decimal amount, int periodDays, const std::string& packageName,
                             const std::string& productId, const std::string& token);
    void SubscriptionIOS(Decimal amount, int periodDays) { SubscriptionAndroid(amount, periodDays); }
    void SubscriptionIOS(Decimal amount, int periodDays, const std::string& receiptData);

    void Funnel(const std::string& eventId);
    void CustomMetricsConversion(const std::string& name, bool value,
                                 const std::optional<std::string>& category = std::nullopt);
    void CustomMetricsNumeric(const std::string& name, float value,
                              const std::optional<std::string>& category = std::nullopt);

private:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    /// Given the reply's text, or nothing when every try failed.
    using OnEnd = std::function<void(const std::optional<std::string>& reply)>;

    void Report(std::string method, Parameters parameters);
    void ReportMetric(const std::string& type, const std::string& value, const std::string& name,
                      const std::optional<std::string>& category);
    Routine LoadProc(std::string method, Parameters parameters, int tries, OnEnd onEnd);

    std::string _userId;
    bool _isLoggingEnabled = false;
};

using IBifurca = Bifurca;

}  // namespace ottra::conf
