#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/Json.h"
#include "datacache/Archive.h"
#include "server/Database.h"

namespace ottra::server {

/// The game's data: the archive that the file server offers, and the editor's levels on top of the archive's own.
class Content {
public:
    /// Without a readable archive it offers no files, and only the levels that were written to it. With a levels
    /// folder, the levels are that folder's files alone.
    Content(Database& database, const std::filesystem::path& archiveFile, const std::string& archiveKey,
            std::filesystem::path levelsFolder = {});

    /// The archive or its hash table.
    std::string File(const std::string& name) const;

    // The level server's methods.
    std::string LoadConf() const;
    Json LoadLevel(const Json& request);
    Json WriteLevel(const Json& request);

private:
    std::optional<std::string> FromArchive(const std::string& name) const;
    std::optional<std::string> ReadStoredLevel(int number) const;
    void StoreLevel(int number, const Json& level);

    Database& _database;
    std::string _archiveFile;
    std::optional<datacache::Archive> _archive;
    std::filesystem::path _levelsFolder;
};

}  // namespace ottra::server
