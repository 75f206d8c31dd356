#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "conf/ConfError.h"

namespace ottra::conf {

/// The configuration in the form that designers edit, a text file a table; `data/conf/README.md` describes it.
/// Stricter than the document that it becomes: a cell that is not of its column's type is an error.
class TableSource {
public:
    static constexpr std::string_view EXTENSION = ".table";

    /// Reads every table file under `folder`. Throws `ConfError`, with file and line, for a malformed one.
    static TableSource Load(const std::filesystem::path& folder);

    /// Adds a table or replaces it. `fileName` is for messages. Throws like `Load`.
    void Set(const std::string& tableName, std::string_view text, std::string fileName = {});
    void Remove(const std::string& tableName) { _files.erase(tableName); }

    /// The whole of "conf.json". Tables are ordered by name, and by value where that ends in a number.
    Json Document() const;

    /// As "data/conf/levels.table:12", or as much of that as is known.
    std::string Locate(const ConfPlace& place) const;

private:
    struct File {
        std::string name;
        std::shared_ptr<const Json> json;
        std::vector<int> rowLines;
    };

    std::map<std::string, File> _files;
};

}  // namespace ottra::conf
