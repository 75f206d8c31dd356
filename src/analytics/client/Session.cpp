/*
 * Keeps session and event counts in the settings store and holds nothing but the key prefix in
 * memory. Each getter reads the store, so a new object with the same prefix carries the counts on.
 * Constructing one raises the session number, so it should happen once per launch.
 */
#include "analytics/client/Session.h"

#include <cstdint>
#include <optional>

#include "base/Parse.h"
#include "platform/Platform.h"

namespace ottra::kvanalytics {
namespace {

constexpr std::string_view SESSION_NUM = "SESSION_NUM";
/// The ticks of a UTC time, in decimal.
constexpr std::string_view FIRST_SESSION = "FIRST_SESSION";
constexpr std::string_view EVENT_INDEX = "EVENT_INDEX";
constexpr std::string_view INSTALL = "INSTALL";

platform::SettingsStore& Store() {
    return platform::Current().settings;
}

// Text that does not parse counts as no stored time; the constructor then writes the present time
// in its place.
std::optional<std::int64_t> StoredTicks(const std::string& key) {
    return Parse<std::int64_t>(Store().GetString(key));
}

}  // namespace

Session::Session(std::string profilePrefix) : _prefix(std::move(profilePrefix)) {
    IncSessionNumber();
    if (!StoredTicks(Key(FIRST_SESSION))) {
        Store().SetString(Key(FIRST_SESSION), std::to_string(platform::Current().clock.UtcNow().Ticks()));
    }
}

std::optional<DateTime> Session::StoredFirstSessionTime(std::string_view profilePrefix) {
    // Must form the same key as Key does, which needs an object and so cannot be used here.
    const auto ticks = StoredTicks(std::string(profilePrefix) + std::string(FIRST_SESSION));
    return ticks ? std::optional(DateTime(*ticks)) : std::nullopt;
}

bool Session::IsInstallEventSent() const {
    return Store().GetInt(Key(INSTALL)) == 1;
}

void Session::SetIsInstallEventSent(bool isSent) {
    Store().SetInt(Key(INSTALL), isSent ? 1 : 0);
}

int Session::SessionNumber() const {
    return Store().GetInt(Key(SESSION_NUM));
}

void Session::IncSessionNumber() {
    Store().SetInt(Key(SESSION_NUM), SessionNumber() + 1);
}

int Session::EventsCount() const {
    return Store().GetInt(Key(EVENT_INDEX));
}

void Session::IncEventsCount() {
    // Once an event: noted, so that counting costs the frame no wait for the disk.
    Store().NoteInt(Key(EVENT_INDEX), EventsCount() + 1);
}

DateTime Session::FirstSessionTime() const {
    // Zero ticks appear only if the time stored by the constructor can no longer be read.
    return DateTime(StoredTicks(Key(FIRST_SESSION)).value_or(0));
}

}  // namespace ottra::kvanalytics
