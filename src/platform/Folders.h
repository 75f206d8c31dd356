#pragma once

#include <filesystem>

namespace ottra::platform {

/// `$XDG_DATA_HOME/ottra`, by default `~/.local/share/ottra`. Throws `StartupError` when the user has no home.
std::filesystem::path DefaultDataFolder();

/// The game's own built data: `../data` from the executable in a build tree, `../share/ottra` once installed.
/// Throws `StartupError` when neither exists.
std::filesystem::path FindBuiltData();

/// Keeps a data folder to one running copy of the game, so that two never overwrite each other's saves.
/// The operating system lifts the lock when the process ends, however it ends.
class DataFolderLock {
public:
    /// Creates the folder if need be. Throws `StartupError` when it is unwritable or another copy holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int _descriptor;
};

}  // namespace ottra::platform
