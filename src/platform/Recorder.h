#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ottra::platform {

class Clock;
class FileStore;

/// One call that a phone would have passed to an outside service.
struct Record {
    using Fields = std::vector<std::pair<std::string, std::string>>;

    std::string event;
    Fields fields;
};

/// Stands in for the services of a phone that a desktop lacks: reminders, attribution, mobile analytics, crash
/// reports, the social SDK and the page bridge. Calls are noted in `records/<service>.log`; nothing leaves the machine.
class Recorder {
public:
    static constexpr std::size_t MAX_RECENT = 256;
    /// A log of this size becomes `<service>.old.log`, replacing the one before it.
    static constexpr std::size_t MAX_LOG_BYTES = std::size_t{64} << 10;

    Recorder(FileStore& files, const Clock& clock) : _files(files), _clock(clock) {}

    /// `service` is a plain word such as "reminders".
    void Note(std::string_view service, std::string_view event, Record::Fields fields = {});

    /// This run's latest records of the service, oldest first.
    const std::deque<Record>& Recent(std::string_view service) const;

private:
    void AppendToLog(std::string_view service, const Record& record);

    FileStore& _files;
    const Clock& _clock;
    std::map<std::string, std::deque<Record>, std::less<>> _recent;
};

}  // namespace ottra::platform
