/*
 * Reads settings for outside services, notifications and advertising. Most numbers in the global
 * table pass through `Text`, then a parse, and `Require` turns a gap at either step into an
 * exception. The Facebook reward goes round that path and falls back to 0. Notification tables are
 * fetched at each call, and install ranges are parsed again at each check.
 */
#include "conf/areas/Services.h"

#include <fmt/format.h>

#include <utility>

#include "base/Assert.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace ottra::conf {

namespace {

// Unwraps the value or throws, naming the key, so that callers need no check of their own.
template <class T>
T Require(std::optional<T> value, std::string_view key) {
    if (!value) {
        throw ConfError({"global"}, fmt::format("{} is missing or malformed", key));
    }
    return *std::move(value);
}

std::optional<DateTime> ReadTime(const Row& row, std::string_view column) {
    const std::string text = row[column].Str();
    const auto time = DateTime::ParseIso(text);
    // A malformed time warns but does not stop the caller, which gets nothing and decides for
    // itself.
    row.Check(time.has_value(), "Incorrect parse DT " + text);
    return time;
}

}  // namespace

int ConfGlobal::FacebookConnectReward() const {
    const auto reward = Parse<int>(GetValue("fb_connect_reward").value_or(""));
    Assert::Check(reward.has_value(), "Can't parse config connect reward value.");
    return reward.value_or(0);
}

ConfGlobal::Range ConfGlobal::LevelClearedStandard() const {
    return {Float("level_cleared_standard_min"), Float("level_cleared_standard_max")};
}

ConfGlobal::Range ConfGlobal::LevelClearedDecreased() const {
    return {Float("level_cleared_decreased_min"), Float("level_cleared_decreased_max")};
}

bool ConfGlobal::IsCanBuySubscription() const {
    // Any text but "false", in whatever case, allows the purchase, so "0" does too. A missing key
    // throws.
    return !EqualsIgnoringCase(Text("is_can_buy_subscription"), "false");
}

std::string ConfGlobal::Text(std::string_view key) const {
    // A missing key is reported twice: `GetValue` warns, then `Require` throws.
    return Require(GetValue(key), key);
}

int ConfGlobal::Int(std::string_view key) const {
    return Require(Parse<int>(Text(key)), key);
}

float ConfGlobal::Float(std::string_view key) const {
    return Require(Parse<float>(Text(key)), key);
}

std::vector<int> ConfNotification::NotifRetantionDays() const {
    std::vector<int> days;
    for (const Row& row : _tables["notif_retention_days"]) {
        days.push_back(row[0].Int());
    }
    return days;
}

std::vector<std::string> ConfNotification::Texts(std::string_view tableName) const {
    std::vector<std::string> texts;
    for (const Row& row : _tables[tableName]) {
        if (std::string text = row[0].Str(); !text.empty()) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

bool ConfAD::IsInRange(DateTime installTimeUtc) const {
    for (const Row& row : _ranges) {
        const auto from = ReadTime(row, "from_install_time");
        if (!from) {
            // Without a start the row cannot match, so its end is not even read.
            continue;
        }
        const auto to = ReadTime(row, "to_install_time");
        // Both ends are included. A malformed end rules out just this row, and the first match
        // settles the answer.
        if (to && *from <= installTimeUtc && installTimeUtc <= *to) {
            return true;
        }
    }
    return false;
}

}  // namespace ottra::conf
