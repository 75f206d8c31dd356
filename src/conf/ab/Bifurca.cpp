/*
 * Sends requests to the A/B-testing service, with all their data in the URL's query. Init and the
 * reporting methods meet in LoadProc, a routine that sends a request, waits for it frame by frame
 * and hands the reply's text, or nothing, to its callback. Init makes a single try and races it
 * against a timer. Reports go through Report, which drops them until EnableLogging has been called
 * and ignores their outcome.
 */
#include "conf/ab/Bifurca.h"

#include <fmt/format.h>

#include <memory>

#include "base/Log.h"
#include "base/Text.h"
#include "core/CheatsDefine.h"
#include "platform/Platform.h"

namespace ottra::conf {

namespace {

constexpr int REPORT_TRIES = 5;
constexpr float RETRY_DELAY = 1;  ///< Seconds.

enum class eSecrets { SHOWN, HIDDEN };

// Builds the URL to request or, with HIDDEN, the form for the log, in which the values of token
// and receiptData become ***. Other values are percent-encoded, but keys and the method go in
// unchanged, so they must already suit a URL.
std::string Address(const std::string& method, const auto& parameters, eSecrets secrets) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : parameters) {
        const bool isHidden = secrets == eSecrets::HIDDEN && (key == "token" || key == "receiptData");
        pairs.push_back(key + "=" + (isHidden ? "***" : PercentEncode(value)));
    }
    return CheatsDefine::BIFURCA_BASE_URL() + method + "?" + Join(pairs, "&");
}

std::string Dollars(Decimal amount) {
    return fmt::format("{:.2f}", amount.ToDouble());
}

// The arguments are taken by value because the routine goes on after the statement that started it
// has ended, when a reference to a temporary would dangle.
Routine CallAfter(float seconds, std::function<void()> callback) {
    co_await Seconds{seconds};
    callback();
}

}  // namespace

void Bifurca::Init(std::string userId, dOnInit onInit, dOnInitDeferred onInitDeferred) {
    _userId = std::move(userId);

    // The request and the timer both end here, in either order.
    const OnEnd onEnd = [isComplete = std::make_shared<bool>(), onInit = std::move(onInit),
                         onInitDeferred = std::move(onInitDeferred)](const std::optional<std::string>& reply) {
        // The flag is shared because the timer and the request each hold their own copy of this
        // function. If the reply comes after 2 seconds, onInit gets it and the timer's later call
        // does nothing. If it comes after 7, the timer has already called onInit with false, so
        // the text goes to onInitDeferred. A request that fails before the time-out calls onInit
        // with false without waiting for the timer.
        if (!std::exchange(*isComplete, true)) {
            onInit(reply.has_value(), reply.value_or(""));
        } else if (reply) {
            onInitDeferred(*reply);
        }
    };
    StartRoutine(CallAfter(WEB_REQUEST_TIMEOUT_S, [onEnd] { onEnd(std::nullopt); }));
    StartRoutine(LoadProc("params", {}, 1, onEnd));
}

void Bifurca::Impression() {
    Report("impressions", {});
}

void Bifurca::IAPAndroid(Decimal amount) {
    Report("inapps", {{"amount", Dollars(amount)}});
}

void Bifurca::IAPAndroid(Decimal amount, const std::string& packageName, const std::string& productId,
                         const std::string& token) {
    Report("inapps",
           {{"amount", Dollars(amount)}, {"packageName", packageName}, {"productId", productId}, {"token", token}});
}

void Bifurca::IAPIOS(Decimal amount, const std::string& receiptData) {
    Report("inapps", {{"amount", Dollars(amount)}, {"receiptData", receiptData}});
}

void Bifurca::SubscriptionAndroid(Decimal amount, int periodDays) {
    Report("subscriptions", {{"amount", Dollars(amount)}, {"periodDays", std::to_string(periodDays)}});
}

void Bifurca::SubscriptionAndroid(Decimal amount, int periodDays, const std::string& packageName,
                                  const std::string& productId, const std::string& token) {
    Report("subscriptions", {{"amount", Dollars(amount)},
                             {"periodDays", std::to_string(periodDays)},
                             {"packageName", packageName},
                             {"subscriptionId", productId},
                             {"token", token}});
}

void Bifurca::SubscriptionIOS(Decimal amount, int periodDays, const std::string& receiptData) {
    Report("subscriptions",
           {{"amount", Dollars(amount)}, {"periodDays", std::to_string(periodDays)}, {"receiptData", receiptData}});
}

void Bifurca::Funnel(const std::string& eventId) {
    Report("funnel", {{"event", eventId}});
}

void Bifurca::CustomMetricsConversion(const std::string& name, bool value, const std::optional<std::string>& category) {
    ReportMetric("conversion", value ? "1" : "0", name, category);
}

void Bifurca::CustomMetricsNumeric(const std::string& name, float value, const std::optional<std::string>& category) {
    ReportMetric("numeric", fmt::to_string(value), name, category);
}

void Bifurca::Report(std::string method, Parameters parameters) {
    if (_isLoggingEnabled) {
        StartRoutine(LoadProc(std::move(method), std::move(parameters), REPORT_TRIES, [](const auto&) {}));
    }
}

void Bifurca::ReportMetric(const std::string& type, const std::string& value, const std::string& name,
                           const std::optional<std::string>& category) {
    Parameters parameters = {{"type", type}, {"value", value}, {"name", name}};
    if (category) {
        parameters.emplace_back("category", *category);
    }
    Report("metric", std::move(parameters));
}

Routine Bifurca::LoadProc(std::string method, Parameters parameters, int tries, OnEnd onEnd) {
    // These are added to the routine's own copy, once for all tries. Funnel("x") thus sends uid,
    // event=x and version, in that order.
    parameters.emplace(parameters.begin(), "uid", _userId);
    parameters.emplace_back("version", platform::Current().device.applicationVersion);

    // Without a base URL the loop is skipped and onEnd gets nothing straight away, which is how
    // Init can call back before it returns.
    const bool hasService = !CheatsDefine::BIFURCA_BASE_URL().empty();
    for (int tried = 0; hasService && tried < tries; ++tried) {
        // Only a retry waits, so five tries have four pauses of one second between them.
        if (tried > 0) {
            co_await Seconds{RETRY_DELAY};
        }
        const auto call = platform::Current().http.Send({.url = Address(method, parameters, eSecrets::SHOWN)});
        while (!call->isDone) {
            co_await NextFrame{};
        }

        const platform::HttpReply& reply = call->reply;
        if (reply.error.empty()) {
            // The first reply without an error ends the routine, so onEnd runs once, either here
            // or after the loop.
            onEnd(reply.Text());
            co_return;
        }
        Log::Error("Bifurca [{}]: {}", Address(method, parameters, eSecrets::HIDDEN),
                   reply.Header("Error").value_or(reply.error));
    }
    onEnd(std::nullopt);
}

}  // namespace ottra::conf
