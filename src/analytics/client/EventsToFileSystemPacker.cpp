/*
 * Keeps logged lines in numbered files and hands them out as packs, oldest first. PushEvent
 * appends to the newest file until it is full; TryToPopEvents reads the oldest usable file but
 * leaves it on disk, and RemovePackFromFileSystem deletes it. Both directions rely on
 * GetAllFileNames listing the numbers in ascending order. Names that are not numbers are ignored.
 */
#include "analytics/client/EventsToFileSystemPacker.h"

#include <cstdint>
#include <ranges>

#include "base/Parse.h"

namespace ottra::kvanalytics {

void EventsToFileSystemPacker::PushEvent(const std::string& line) {
    _fileSystem.PushEventToFile(std::to_string(GetFileNameIdForNewEvents()), line);
}

// Takes the last numbered file. With a limit of 50, file 7 is used while it holds 49 lines, and 8
// once it holds 50. If the lines cannot be counted, the number stays the same; with no numbered
// file it starts at 0.
int EventsToFileSystemPacker::GetFileNameIdForNewEvents() const {
    for (const std::string& name : std::views::reverse(_fileSystem.GetAllFileNames())) {
        if (const std::optional<int> number = Parse<int>(name)) {
            const std::optional<int> count = _fileSystem.GetFileLinesCount(name);
            return count && *count >= _maxLinesInFile ? *number + 1 : *number;
        }
    }
    return 0;
}

// Until the pack is removed, another call returns the same file again, so a failed upload can be
// repeated without losing lines.
std::optional<EventsPack> EventsToFileSystemPacker::TryToPopEvents() {
    for (const std::string& name : _fileSystem.GetAllFileNames()) {
        const std::optional<int> number = Parse<int>(name);
        if (!number) {
            continue;
        }
        std::optional<Bytes> data = _fileSystem.TryToReadFile(name);
        if (!data) {
            continue;
        }
        if (data->empty()) {
            // Nothing in it can ever be sent, and left in place it would stop every upload at this file.
            _fileSystem.RemoveFile(name);
            continue;
        }
        // Lines logged while this pack is on its way must not land in it.
        if (GetFileNameIdForNewEvents() == *number) {
            // If 7 is the last file and not yet full, an empty 8 becomes the newest and PushEvent
            // moves on to it. A full 7 needs no such step, as new lines already go to 8.
            _fileSystem.CreateEmptyFile(std::to_string(*number + 1));
        }
        return EventsPack{*number, std::move(*data)};
    }
    return std::nullopt;
}

// Looks at names only, so it can give the number of an empty or unreadable file that
// TryToPopEvents would pass over.
std::optional<int> EventsToFileSystemPacker::GetFileNameIdForPopEvents() const {
    for (const std::string& name : _fileSystem.GetAllFileNames()) {
        if (const std::optional<int> number = Parse<int>(name)) {
            return number;
        }
    }
    return std::nullopt;
}

// Call this once the pack has been delivered: the file holds the stored copy of its lines.
void EventsToFileSystemPacker::RemovePackFromFileSystem(const EventsPack& pack) {
    _fileSystem.RemoveFile(std::to_string(pack.PackId));
}

}  // namespace ottra::kvanalytics
