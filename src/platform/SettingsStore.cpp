/*
 * Holds the settings in one map and keeps two files in step with it. Construction loads the main
 * file and then lays the journal over it; ordinary changes rewrite the main file whole through
 * `Save`, while `NoteInt` adds one line to the journal. `_isSaved` remembers a refused write, so
 * that a later `Set` or `DeleteKey` that changes nothing still writes.
 */
#include "platform/SettingsStore.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Log.h"
#include "platform/FileStore.h"
#include "platform/StartupError.h"

namespace ottra::platform {
namespace {

constexpr std::string_view DAMAGED_FILE_NAME = "preferences.damaged.json";

}  // namespace

SettingsStore::SettingsStore(FileStore& files) : _files(files) {
    // The journal's numbers are newer than the file's, so it must come second.
    Load();
    ReplayJournal();
}

void SettingsStore::Load() {
    if (!_files.Exists(FILE_NAME)) {
        return;
    }
    const auto text = _files.ReadText(FILE_NAME);
    if (!text) {
        throw StartupError(fmt::format("Cannot read {}.", (_files.Folder() / FILE_NAME).string()));
    }
    // Text that does not parse and JSON that is no object, such as a list, both count as damaged.
    const auto stored = ParseJson(*text).value_or(Json());
    if (!stored.is_object()) {
        Log::Warning("{} is damaged; it is kept as {}", FILE_NAME, DAMAGED_FILE_NAME);
        _files.Rename(FILE_NAME, DAMAGED_FILE_NAME);
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer()) {
            _values[key] = value.get<int>();
        } else if (value.is_string()) {
            _values[key] = value.get<std::string>();
        }
    }
}

void SettingsStore::ReplayJournal() {
    const auto journal = _files.ReadText(JOURNAL_NAME);
    if (!journal) {
        return;
    }
    // Each line is ["key", number]. A line cut short by a power cut is the last one, and is left out.
    std::string_view rest = *journal;
    while (!rest.empty()) {
        // Without a newline `find` gives its largest value, and the two `min` calls keep within
        // the text: `["a",1]` and a newline give an end of 7 and drop 8 bytes, while a last `["b"`
        // gives 4 and drops 4.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const auto line = ParseJson(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line && line->is_array() && line->size() == 2 && (*line)[0].is_string() && (*line)[1].is_number_integer()) {
            // Later lines win, so a key noted three times ends with its last number.
            _values[(*line)[0].get<std::string>()] = (*line)[1].get<int>();
        }
    }
    // Folded in at once, so that the journal starts short.
    Save();
}

bool SettingsStore::HasKey(std::string_view key) const {
    return _values.contains(key);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    const int* number = found != _values.end() ? std::get_if<int>(&found->second) : nullptr;
    return number ? *number : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    const std::string* text = found != _values.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return text ? *text : std::string(fallback);
}

bool SettingsStore::SetInt(std::string_view key, int value) {
    return Set(key, value);
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    return Set(key, std::string(value));
}

bool SettingsStore::DeleteKey(std::string_view key) {
    const bool hadKey = _values.erase(std::string(key)) > 0;
    // Removing a key that was not there needs no write, unless an earlier one failed.
    return (!hadKey && _isSaved) || Save();
}

bool SettingsStore::DeleteAll() {
    _values.clear();
    // Gone first, so that nothing noted comes back should the game die before the file is written.
    _files.Remove(JOURNAL_NAME);
    _journalLines = 0;
    return Save();
}

bool SettingsStore::NoteInt(std::string_view key, int value) {
    const auto found = _values.find(key);
    if (found != _values.end() && found->second == Value(value)) {
        return true;
    }
    _values[std::string(key)] = value;
    // The count covers the lines this run has added since the last fold. After 512 of them the
    // next note goes out with the whole file instead of as a line.
    if (_journalLines >= MAX_JOURNAL_LINES) {
        return Save();
    }
    if (!_files.Append(JOURNAL_NAME, WriteJson(Json::array({std::string(key), value})) + "\n")) {
        Log::Warning("Cannot write {}", JOURNAL_NAME);
        _isSaved = false;
        return false;
    }
    ++_journalLines;
    return true;
}

bool SettingsStore::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    if (found != _values.end() && found->second == value && _isSaved) {
        return true;
    }
    _values[std::string(key)] = std::move(value);
    return Save();
}

bool SettingsStore::Save() {
    auto stored = Json::object();
    for (const auto& entry : _values) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    _isSaved = _files.WriteText(FILE_NAME, WriteJson(stored));
    if (!_isSaved) {
        Log::Warning("Cannot write {}", FILE_NAME);
        return false;
    }
    // Only after the file is written: a game that dies in between finds the journal again and
    // replays numbers the file already has. The count misses lines left by an earlier run, hence
    // the look at the disk.
    if (_journalLines > 0 || _files.Exists(JOURNAL_NAME)) {
        _files.Remove(JOURNAL_NAME);
        _journalLines = 0;
    }
    return true;
}

}  // namespace ottra::platform
