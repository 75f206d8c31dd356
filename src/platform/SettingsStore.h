#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ottra::platform {

class FileStore;

/// Small values that the game remembers between runs, by key. Every change is on disk when its call returns.
/// A key holds a number or a text; asking for the other kind gives the fallback.
///
/// Numbers that change many times a minute, such as counters, go through `NoteInt`: a line added to a journal beside
/// the file, with no wait for the disk. That outlives the game being killed, though not a power cut, and costs no
/// frame. The journal is folded into the file when the store next loads, with the next ordinary change, and whenever
/// it grows long.
class SettingsStore {
public:
    static constexpr std::string_view FILE_NAME = "preferences.json";
    static constexpr std::string_view JOURNAL_NAME = "preferences.journal";
    static constexpr int MAX_JOURNAL_LINES = 512;  ///< Past this many notes the journal is folded into the file.

    /// Loads the stored values. A damaged file is put aside under another name, and the store starts empty.
    /// Throws `StartupError` when the file is there but cannot be read: going on would overwrite it.
    explicit SettingsStore(FileStore& files);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// These answer false, and warn, when the disk refuses. The change then holds for this run, and is saved with
    /// the next one that succeeds.
    bool SetInt(std::string_view key, int value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    /// Sets a number that changes often. A key noted once should only ever be noted, so that the journal's last word
    /// on it is always its newest value. Answers false, and warns, when the disk refuses even the journal.
    bool NoteInt(std::string_view key, int value);

private:
    using Value = std::variant<int, std::string>;

    bool Set(std::string_view key, Value value);
    /// Writes every value, the noted ones too, and then lets the journal go.
    bool Save();
    void Load();
    void ReplayJournal();

    FileStore& _files;
    std::map<std::string, Value, std::less<>> _values;
    bool _isSaved = true;
    int _journalLines = 0;
};

}  // namespace ottra::platform
