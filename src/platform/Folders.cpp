/*
 * Settles where the game finds its built data and keeps its saves, and holds the data folder to
 * one process. The two lookups only return the first path that fits. The lock is what creates the
 * data folder and tests it, so it has to be made before anything writes there.
 */
#include "platform/Folders.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/StartupError.h"

namespace ottra::platform {

namespace fs = std::filesystem;

fs::path DefaultDataFolder() {
    // A relative value is passed over, as the XDG standard asks, and falls through to HOME like an
    // unset one.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / "ottra";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local/share/ottra";
    }
    throw StartupError("There is no home folder to keep saved games in; name a folder with --data-dir.");
}

fs::path FindBuiltData() {
    std::error_code error;
    // An executable in /usr/bin gives the prefix /usr, so /usr/share/ottra is tried first.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    for (const fs::path& candidate : {prefix / "share/ottra", prefix / "data"}) {
        if (fs::is_directory(candidate, error)) {
            return candidate;
        }
    }
    throw StartupError(
        fmt::format("The game's data is missing from {}; build the target \"data\".", (prefix / "data").string()));
}

DataFolderLock::DataFolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, which would
    // hold the lock after the game has ended.
    _descriptor = open((folder / "running.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_descriptor < 0 || access(folder.c_str(), W_OK) != 0) {
        // Taken before close, which may change errno.
        const std::string reason = error ? error.message() : std::strerror(errno);
        close(_descriptor);
        throw StartupError(fmt::format("Cannot write to the data folder {} ({}).", folder.string(), reason));
    }
    // Any other failure is a file system without locks, which is no reason to keep the player from playing.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw StartupError(fmt::format("The game is already running on the data folder {}.", folder.string()));
    }
}

DataFolderLock::~DataFolderLock() {
    close(_descriptor);
}

}  // namespace ottra::platform
