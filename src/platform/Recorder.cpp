/*
 * Keeps a short history of each service's records in memory and writes the same records to one log
 * file per service. `Note` adds to the history first and then hands the stored record to
 * `AppendToLog`, which puts the time in front and moves a full log aside before writing.
 */
#include "platform/Recorder.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/Clock.h"
#include "platform/FileStore.h"

namespace ottra::platform {
namespace {

constexpr std::size_t MAX_LINE_BYTES = 4096;

}  // namespace

void Recorder::Note(std::string_view service, std::string_view event, Record::Fields fields) {
    std::deque<Record>& recent = _recent[std::string(service)];
    if (recent.size() == MAX_RECENT) {
        recent.pop_front();
    }
    recent.push_back({std::string(event), std::move(fields)});
    // `fields` has been moved from by now, so the log line is built from the stored record.
    AppendToLog(service, recent.back());
}

const std::deque<Record>& Recorder::Recent(std::string_view service) const {
    static const std::deque<Record> NONE;
    const auto found = _recent.find(service);
    return found != _recent.end() ? found->second : NONE;
}

void Recorder::AppendToLog(std::string_view service, const Record& record) {
    std::string line = fmt::format("{} {}", _clock.UtcNow().ToIso(), record.event);
    for (const auto& [name, value] : record.fields) {
        line += fmt::format(" {}=\"{}\"", name, value);
    }
    line.resize(std::min(line.size(), MAX_LINE_BYTES));
    std::ranges::replace(line, '\n', ' ');

    const std::string log = fmt::format("records/{}.log", service);
    // Measured before the line is added, so a log one byte short of 65536 still takes up to 4097
    // bytes more.
    if (_files.Size(log).value_or(0) >= MAX_LOG_BYTES) {
        _files.Rename(log, fmt::format("records/{}.old.log", service));
    }
    // A record that cannot be written is only a record lost: the game has no use for it.
    [[maybe_unused]] const bool isWritten = _files.Append(log, line + '\n');
}

}  // namespace ottra::platform
