#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"

namespace ottra::kvanalytics {

/// The event files "log_<n>.dat" in the data folder: UTF-8 lines of an event's JSON, "&", its signature and "\r\n".
/// A file is named here by its number alone. Nothing fails outward: a write that fails loses its line.
class FileSystem final {
public:
    static constexpr std::string_view LOG = "log_";
    static constexpr std::string_view DAT = ".dat";

    /// `hashPrivateKey` signs the lines, as ASCII.
    explicit FileSystem(std::string_view hashPrivateKey);

    /// The names of the event files; the numbers first, lowest first, then any other name.
    std::vector<std::string> GetAllFileNames() const;
    void CreateEmptyFile(const std::string& name);
    void PushEventToFile(const std::string& name, const std::string& line);
    /// The JSON of each line whose signature holds, each ended by a line feed: empty when no line holds, absent when
    /// the file cannot be read.
    std::optional<Bytes> TryToReadFile(const std::string& name) const;
    /// Absent when the file cannot be read.
    std::optional<int> GetFileLinesCount(const std::string& name) const;
    void RemoveFile(const std::string& name);

private:
    static std::string FileName(std::string_view name);

    Bytes _hashPrivateKey;
};

using IFileSystem = FileSystem;

}  // namespace ottra::kvanalytics
