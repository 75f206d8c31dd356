/*
 * Filters entries by two file-wide switches, writes those that pass to standard error, then hands
 * level and text to the subscribers whatever the filter decided.
 */
#include "base/Log.h"

#include <array>
#include <cstdio>
#include <string>

namespace ottra {
namespace {

// Indexed by the value of `eLogLevel`, so the order must match the enumeration's.
constexpr std::array LEVEL_NAMES = {"info", "warning", "error", "fault"};

bool isLogEnabled = true;
bool isLogVerbose = false;

Event<eLogLevel, std::string_view>& EntryEvent() {
    // Never destroyed, so that destructors of other statics may still log.
    [[clang::no_destroy]] static Event<eLogLevel, std::string_view> event;
    return event;
}

bool IsPrinted(eLogLevel level) {
    return isLogVerbose || level == eLogLevel::FAULT || (isLogEnabled && level != eLogLevel::INFO);
}

}  // namespace

void Log::Write(eLogLevel level, std::string_view text) {
    if (IsPrinted(level)) {
        // `text` is an argument here and not a format, so braces in it are printed as they stand.
        const std::string line = fmt::format("{}: {}\n", LEVEL_NAMES[static_cast<std::size_t>(level)], text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    EntryEvent().Raise(level, text);
}

void Log::SetEnabled(bool isEnabled) {
    isLogEnabled = isEnabled;
}

void Log::SetVerbose(bool isVerbose) {
    isLogVerbose = isVerbose;
}

const Event<eLogLevel, std::string_view>& Log::OnEntry() {
    return EntryEvent();
}

}  // namespace ottra
