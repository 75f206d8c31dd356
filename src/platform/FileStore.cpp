/*
 * Reads and changes files below one folder through POSIX calls. A file name first passes through
 * PathOf, and reads and changes then ask Allows before their steps. WriteText builds the new
 * content beside the old file and renames it into place, while Append adds to the file directly;
 * both use OpenFile, which closes its descriptor when it goes out of scope.
 */
#include "platform/FileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace ottra::platform {
namespace {

namespace fs = std::filesystem;

/// Marks the new content of a file until it is complete.
constexpr std::string_view UNFINISHED_SUFFIX = ".unfinished";

class OpenFile {
public:
    // Only the owner may read or write a file created here, and O_CLOEXEC keeps the descriptor
    // from programs the process starts.
    OpenFile(const fs::path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) {
            close(_descriptor);
        }
    }

    bool IsOpen() const { return _descriptor >= 0; }
    bool Flush() const { return fsync(_descriptor) == 0; }

    std::optional<std::string> ReadAll() const {
        std::string content;
        std::array<char, 16384> block;
        for (;;) {
            // A read may give less than a block, so only a count of 0 means the end. One
            // interrupted by a signal is tried again.
            const ssize_t count = read(_descriptor, block.data(), block.size());
            if (count == 0) {
                return content;
            }
            if (count > 0) {
                content.append(block.data(), static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                return std::nullopt;
            }
        }
    }

    bool WriteAll(std::string_view rest) const {
        while (!rest.empty()) {
            // The system may take only part of the text; the loop goes on with what is left.
            const ssize_t count = write(_descriptor, rest.data(), rest.size());
            if (count >= 0) {
                rest.remove_prefix(static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                return false;
            }
        }
        return true;
    }

    /// Adds all of the text or none of it, so that a full disk leaves no half line behind.
    bool AppendAll(std::string_view text) const {
        const off_t oldSize = lseek(_descriptor, 0, SEEK_END);
        if (WriteAll(text)) {
            return true;
        }
        // Cuts off whatever part was written. The append has failed whatever this returns.
        [[maybe_unused]] const int ignored = ftruncate(_descriptor, oldSize);
        return false;
    }

private:
    int _descriptor;
};

void CreateFolderOf(const fs::path& file) {
    std::error_code ignored;  // Opening the file reports the failure.
    fs::create_directories(file.parent_path(), ignored);
}

}  // namespace

FileStore::FileStore(fs::path folder) : _folder(std::move(folder)) {}

bool FileStore::Exists(std::string_view name) const {
    return Size(name).has_value();
}

std::optional<std::uintmax_t> FileStore::Size(std::string_view name) const {
    const auto path = PathOf(name);
    if (!path) {
        return std::nullopt;
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*path, error);
    return error ? std::nullopt : std::optional(size);
}

std::vector<std::string> FileStore::List(std::string_view subfolder) const {
    std::vector<std::string> names;
    // PathOf refuses an empty name, so the data folder itself is chosen here.
    const auto folder = subfolder.empty() ? _folder : PathOf(subfolder);
    if (!folder) {
        return names;
    }
    std::error_code error;
    // A folder that cannot be opened gives the end iterator at once, and so an empty list.
    for (fs::directory_iterator entry(*folder, error), end; entry != end; entry.increment(error)) {
        std::string name = entry->path().filename();
        if (entry->is_regular_file(error) && !name.ends_with(UNFINISHED_SUFFIX)) {
            names.push_back(std::move(name));
        }
    }
    std::ranges::sort(names);
    return names;
}

std::optional<Bytes> FileStore::Read(std::string_view name) const {
    const auto text = ReadText(name);
    return text ? std::optional(ToBytes(*text)) : std::nullopt;
}

std::optional<std::string> FileStore::ReadText(std::string_view name) const {
    const auto path = PathOf(name);
    if (!path || !Allows(eFileStep::OPEN, name) || !Allows(eFileStep::READ, name)) {
        return std::nullopt;
    }
    return ReadWholeFile(*path);
}

bool FileStore::Write(std::string_view name, ByteView content) {
    return WriteText(name, AsText(content));
}

bool FileStore::WriteText(std::string_view name, std::string_view text) {
    const auto path = PathOf(name);
    if (!path || !Allows(eFileStep::OPEN, name)) {
        return false;
    }
    CreateFolderOf(*path);
    // saves/a.txt is first written as saves/a.txt.unfinished. Being in the same folder, it can be
    // renamed over the old file in one step.
    const fs::path unfinished = fs::path(*path).concat(UNFINISHED_SUFFIX);
    const OpenFile file(unfinished, O_WRONLY | O_CREAT | O_TRUNC);
    const bool isWritten = file.IsOpen() && Allows(eFileStep::WRITE, name) && file.WriteAll(text);
    // Flushed before the rename; otherwise a power cut could leave the new name on content that
    // never reached the disk.
    const bool isOnDisk = isWritten && Allows(eFileStep::FLUSH, name) && file.Flush();
    if (!isOnDisk || !Allows(eFileStep::RENAME, name) || rename(unfinished.c_str(), path->c_str()) != 0) {
        unlink(unfinished.c_str());
        return false;
    }
    // Makes the rename itself outlast a power cut. Should this fail, the file is still whole either way.
    OpenFile(path->parent_path(), O_RDONLY | O_DIRECTORY).Flush();
    return true;
}

bool FileStore::Append(std::string_view name, std::string_view text) {
    const auto path = PathOf(name);
    if (!path || !Allows(eFileStep::OPEN, name)) {
        return false;
    }
    CreateFolderOf(*path);
    const OpenFile file(*path, O_WRONLY | O_CREAT | O_APPEND);
    return file.IsOpen() && Allows(eFileStep::WRITE, name) && file.AppendAll(text);
}

bool FileStore::Rename(std::string_view from, std::string_view to) {
    const auto source = PathOf(from);
    const auto target = PathOf(to);
    return source && target && Allows(eFileStep::RENAME, from) && rename(source->c_str(), target->c_str()) == 0;
}

bool FileStore::Remove(std::string_view name) {
    const auto path = PathOf(name);
    // errno is read only when unlink has failed; ENOENT means there was nothing to remove.
    return path && Allows(eFileStep::REMOVE, name) && (unlink(path->c_str()) == 0 || errno == ENOENT);
}

std::optional<fs::path> FileStore::PathOf(std::string_view name) const {
    const fs::path relative(name);
    // Refuses any .. step, even in a/../b, which would stay inside; a name such as a..b is
    // accepted.
    const bool climbs = std::ranges::any_of(relative, [](const fs::path& step) { return step == ".."; });
    // The C calls would end the name at a null character, and joining an absolute path would
    // discard _folder.
    if (name.empty() || name.find('\0') != std::string_view::npos || relative.is_absolute() || climbs) {
        return std::nullopt;
    }
    return _folder / relative;
}

bool FileStore::Allows(eFileStep step, std::string_view name) const {
    // The hook answers whether to fail, so its answer is turned round. Without a hook each step
    // goes ahead.
    return !_failureHook || !_failureHook(step, name);
}

// Takes the path as given; ReadText consults PathOf and the failure hook before it calls this. A
// read that fails midway gives nothing instead of the first part.
std::optional<std::string> ReadWholeFile(const fs::path& path) {
    const OpenFile file(path, O_RDONLY);
    return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

}  // namespace ottra::platform
