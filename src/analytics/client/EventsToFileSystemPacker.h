#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analytics/client/FileSystem.h"

namespace ottra::kvanalytics {

/// The kept lines of one event file, ready to send.
struct EventsPack {
    int PackId = 0;  ///< The file's number.
    Bytes Data;      ///< Each line's JSON, ended by a line feed.
};

using IEventsPack = EventsPack;

/// Queues events in numbered files, oldest first. A file takes lines until it holds `maxLinesInFile`; at 0, which
/// the client uses, every event starts a file of its own.
class EventsToFileSystemPacker final {
public:
    explicit EventsToFileSystemPacker(std::string_view hashPrivateKey) : _fileSystem(hashPrivateKey) {}
    /// Files of up to `maxLinesInFile` lines, signed with an empty key.
    explicit EventsToFileSystemPacker(int maxLinesInFile) : _maxLinesInFile(maxLinesInFile), _fileSystem({}) {}

    void PushEvent(const std::string& line);
    /// The oldest file that has a line to send. Files without any valid line go on the way; a file that cannot be
    /// read is passed over and kept for a later try.
    std::optional<EventsPack> TryToPopEvents();
    void RemovePackFromFileSystem(const EventsPack& pack);
    /// The number of the oldest file; none without a file.
    std::optional<int> GetFileNameIdForPopEvents() const;

private:
    int GetFileNameIdForNewEvents() const;

    int _maxLinesInFile = 0;
    FileSystem _fileSystem;
};

using IEventsToFileSystemPacker = EventsToFileSystemPacker;

}  // namespace ottra::kvanalytics
