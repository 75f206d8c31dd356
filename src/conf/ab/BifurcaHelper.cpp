/*
 * Turns game events into metrics for the A/B-testing client, which drops them while its logging is
 * off. ProcRetention stores the day before it reports, so logging must be enabled first for that
 * day's report to go out.
 */
#include "conf/ab/BifurcaHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "conf/ab/Bifurca.h"
#include "platform/Platform.h"

namespace ottra::conf {

namespace {

constexpr std::string_view LAST_DAY_KEY = "BIFURCAHELPER_DAY";
constexpr int RETENTION_DAYS[] = {1, 7, 14, 30};

}  // namespace

BifurcaHelper& BifurcaHelper::Inst() {
    static BifurcaHelper helper;
    return helper;
}

void BifurcaHelper::ProcRetention() const {
    // Dates are compared, not hours: from 23:50 on one date to 00:10 on the next is day 1.
    const int day = (platform::Current().clock.UtcNow().Date() - _profile->Session().FirstSessionTime().Date()).Days();
    platform::SettingsStore& settings = platform::Current().settings;
    if (settings.HasKey(LAST_DAY_KEY) && settings.GetInt(LAST_DAY_KEY) == day) {
        return;
    }

    // Days that are not reported are stored too, so day 3 is noted but sends nothing.
    settings.SetInt(LAST_DAY_KEY, day);
    if (std::ranges::count(RETENTION_DAYS, day) > 0) {
        Bifurca::Inst()->CustomMetricsConversion(fmt::format("ret_{}", day), true, "RETENTION");
    }
}

void BifurcaHelper::SpendGold(int coins, profile::eConsDecCategory category) const {
    Bifurca::Inst()->CustomMetricsConversion(ToString(category), true, "GOLD");
    Bifurca::Inst()->CustomMetricsNumeric(ToString(category), static_cast<float>(coins), "GOLD_BY_AMOUNT");
}

}  // namespace ottra::conf
