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
class SettingsStore {
public:
    static constexpr std::string_view FILE_NAME = "preferences.json";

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

private:
    using Value = std::variant<int, std::string>;

    bool Set(std::string_view key, Value value);
    bool Save();

    FileStore& _files;
    std::map<std::string, Value, std::less<>> _values;
    bool _isSaved = true;
};

}  // namespace ottra::platform
