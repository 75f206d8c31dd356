#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"

namespace ottra::platform {

/// One request to the operating system, of which a file operation makes several.
enum class eFileStep { OPEN, READ, WRITE, FLUSH, RENAME, REMOVE };

/// The player's files. A name is relative to the data folder and may lie in a subfolder, which writing creates.
/// A name that would leave the folder fails like any other bad operation. Nothing here throws.
class FileStore {
public:
    /// Asked before each step; answering true makes that step fail.
    using FailureHook = std::function<bool(eFileStep step, std::string_view name)>;

    explicit FileStore(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }

    bool Exists(std::string_view name) const;
    /// In bytes; absent when there is no such file.
    std::optional<std::uintmax_t> Size(std::string_view name) const;
    /// The names of the files directly in `subfolder`, sorted, without the subfolder's own name.
    std::vector<std::string> List(std::string_view subfolder = {}) const;

    /// Absent when the file is missing or cannot be read; `Exists` tells which.
    std::optional<Bytes> Read(std::string_view name) const;
    std::optional<std::string> ReadText(std::string_view name) const;

    /// Replaces the file as a whole: whatever fails, even the power, it holds the old content or the new.
    [[nodiscard]] bool Write(std::string_view name, ByteView content);
    [[nodiscard]] bool WriteText(std::string_view name, std::string_view text);

    /// Adds to the end, creating the file if need be. Does not wait for the disk, so it suits logs and not saves.
    [[nodiscard]] bool Append(std::string_view name, std::string_view text);

    /// Replaces `to` if it exists.
    bool Rename(std::string_view from, std::string_view to);
    /// True when the file is gone afterwards, also if it never was there.
    bool Remove(std::string_view name);

    /// For tests of what a full or failing disk does to a save. An empty hook ends the failures.
    void SetFailureHook(FailureHook hook) { _failureHook = std::move(hook); }

private:
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;
    bool Allows(eFileStep step, std::string_view name) const;

    std::filesystem::path _folder;
    FailureHook _failureHook;
};

/// Reads a file anywhere on the machine, such as the game's built data. Absent when that fails.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace ottra::platform
