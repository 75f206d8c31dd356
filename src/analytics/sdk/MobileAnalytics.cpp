/*
 * Stands in for two services by turning each call into a note for the platform's recorder. The
 * notes go under one of two channel names, so the calls of the two classes can be told apart.
 * Nothing is kept between calls, and no order of calls is enforced.
 */
#include "analytics/sdk/MobileAnalytics.h"

#include <fmt/format.h>

#include "platform/Platform.h"

namespace ottra::analytics::sdk {
namespace {

constexpr std::string_view MOBILE = "mobile_analytics";
constexpr std::string_view ATTRIBUTION = "attribution";

// Gives any of the variant's alternatives as text: the int 3 becomes "3" and true becomes "true".
std::string Text(const MobileAnalytics::Value& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            // `held` is a reference to const, so its type has to be decayed before it can equal
            // `bool`.
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, bool>) {
                return held ? "true" : "false";
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

}  // namespace

// The fields keep the order of `values`, and a repeated key is passed on twice, since the list is
// not a map.
void MobileAnalytics::ReportEvent(const std::string& name, const Values& values) {
    platform::Record::Fields fields;
    for (const auto& [key, value] : values) {
        fields.emplace_back(key, Text(value));
    }
    platform::Current().recorder.Note(MOBILE, name, std::move(fields));
}

void MobileAnalytics::ReportRevenue(const Revenue& revenue) {
    // The receipt proves a payment: only whether there was one is noted.
    platform::Current().recorder.Note(MOBILE, "revenue",
                                      {{"price", revenue.price.ToString()},
                                       {"currency", revenue.currency},
                                       {"product_id", revenue.productId},
                                       {"receipt", revenue.receipt ? "attached" : "none"}});
}

// Leaves only a marker in the record; the earlier calls were already noted when they were made.
void MobileAnalytics::Flush() {
    platform::Current().recorder.Note(MOBILE, "flush");
}

void Attribution::SetIsDebug(bool isDebug) {
    platform::Current().recorder.Note(ATTRIBUTION, "debug", {{"on", isDebug ? "true" : "false"}});
}

void Attribution::Init(const std::string& /*devKey*/, const std::string& appId) {
    platform::Current().recorder.Note(ATTRIBUTION, "initialize", {{"app_id", appId}});
}

void Attribution::Start() {
    platform::Current().recorder.Note(ATTRIBUTION, "start");
}

// The values are texts already, so they pass through unchanged, unlike those of `ReportEvent`.
void Attribution::LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) {
    platform::Current().recorder.Note(ATTRIBUTION, name, values);
}

}  // namespace ottra::analytics::sdk
