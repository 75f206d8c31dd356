#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/schema/DataNode.h"

namespace ottra {

/// The XML files in one folder of the game's data. A file's full name is its path in the folder without ".xml";
/// the last part alone will do where no other file shares it.
class DataFolder {
public:
    /// `folder` is relative to the built data, such as "layouts".
    explicit DataFolder(std::string folder);

    /// The last part of a path.
    static std::string ShortName(const std::string& fullName) { return fullName.substr(fullName.rfind('/') + 1); }

    /// Full names, sorted.
    std::vector<std::string> Names() const;
    bool Has(std::string_view name) const { return !Matches(name).empty(); }
    /// Throws a `DataError` pointing at `asker` unless exactly one file is meant.
    const std::string& FullName(std::string_view name, const DataPlace& asker = {}) const;
    /// Reads and parses the file anew. Throws `DataError`.
    DataNode Read(const std::string& fullName) const;

    /// Adds a file that exists only in memory, or stands in for one on disk that has not been read yet. For tests.
    void Provide(std::string fullName, std::string xml);

private:
    std::vector<const std::string*> Matches(std::string_view name) const;

    std::string _folder;
    std::map<std::string, std::optional<std::string>, std::less<>> _files;  ///< With the text, if provided.
};

}  // namespace ottra
