/*
 * Serves the game's packed data and reads and writes single levels. The archive is held in two
 * forms: the encrypted bytes, which are handed out and hashed, and the decrypted payload, from
 * which the configuration and levels are taken. Levels live in a folder if one was given;
 * otherwise a database row goes before the archive's copy. Level methods report a missing level or
 * bad data as a status in JSON, while file and configuration requests are refused.
 */
#include "server/Content.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "crypto/ZipArchive.h"
#include "datacache/Hashtable.h"
#include "platform/FileStore.h"
#include "server/Refusal.h"

namespace ottra::server {

namespace {

/// The number of a request's level, or none unless it is a whole number from 1 up. Only such a number ever names a
/// stored level, so that a request cannot reach any other row or file.
std::optional<int> LevelNumberOf(const Json& request) {
    const Json& number = request.at("level");
    // Reading 64 bits lets the range be checked before narrowing: 2147483648 is refused, not
    // wrapped. An unsigned number too large for 64 signed bits turns negative and fails the lower
    // limit, and 3.0 doesn't count as an integer.
    if (!number.is_number_integer() || number.get<std::int64_t>() < 1 ||
        number.get<std::int64_t>() > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return number.get<int>();
}

/// Compact, with each element of a list on a line of its own, as the shipped level files are written.
std::string LevelFileText(const Json& level) {
    std::string text = "{";
    // For example, {"a":1,"b":[2,3]} becomes four lines: {"a":1,"b":[ then 2, then 3 then ]}. An
    // empty list stays on its member's line as [].
    for (auto member = level.begin(); member != level.end(); ++member) {
        text += (member == level.begin() ? "" : ",") + Json(member.key()).dump() + ":";
        if (member->is_array() && !member->empty()) {
            text += "[\n";
            for (std::size_t i = 0; i < member->size(); ++i) {
                text += (i == 0 ? "" : ",\n") + member->at(i).dump();
            }
            text += "\n]";
        } else {
            text += member->dump();
        }
    }
    return text + "}\n";
}

}  // namespace

Content::Content(Database& database, const std::filesystem::path& archiveFile, const std::string& archiveKey,
                 std::filesystem::path levelsFolder)
    : _database(database), _levelsFolder(std::move(levelsFolder)) {
    if (!_levelsFolder.empty()) {
        std::filesystem::create_directories(_levelsFolder);
    }
    _database.Run("CREATE TABLE IF NOT EXISTS levels (number INTEGER PRIMARY KEY, document)");
    if (std::optional<std::string> file = platform::ReadWholeFile(archiveFile)) {
        // The encrypted text is kept even if decryption fails, but File offers it just when
        // `_archive` is set.
        _archiveFile = std::move(*file);
        _archive = datacache::TryDecrypt(AsBytes(_archiveFile), archiveKey);
    }
}

std::string Content::File(const std::string& name) const {
    // The hash line is worked out from the held bytes on each call, so it matches the archive that
    // the same object hands out.
    if (_archive && name == datacache::ARCHIVE_DATA_HASH_FILE_NAME) {
        return datacache::Hashtable::WriteLine(datacache::ARCHIVE_DATA_FILE_NAME, AsBytes(_archiveFile),
                                               _archive->version);
    }
    Demand(_archive && name == datacache::ARCHIVE_DATA_FILE_NAME, Refusal::NOT_FOUND, "No such file");
    return _archiveFile;
}

std::string Content::LoadConf() const {
    const std::optional<std::string> conf = FromArchive(datacache::CONF_FILE_NAME);
    Demand(conf.has_value(), Refusal::NOT_FOUND, "No configuration");
    return *conf;
}

Json Content::LoadLevel(const Json& request) {
    const std::optional<int> number = LevelNumberOf(request);
    const std::optional<std::string> text = number ? ReadStoredLevel(*number) : std::nullopt;
    // A bad number, a level that isn't stored and text that doesn't parse all lead to the same
    // "not_found" answer.
    if (const std::optional<Json> level = text ? ParseJson(*text) : std::nullopt) {
        return {{"load_status", "ok"}, {"lvl", *level}};
    }
    return {{"load_status", "not_found"}};
}

Json Content::WriteLevel(const Json& request) {
    const std::optional<int> number = LevelNumberOf(request);
    const Json& level = request.at("data");
    if (!number || !level.is_object()) {
        return {{"state", "error"}, {"error", "A level is a JSON object with a number from 1 up"}};
    }
    StoreLevel(*number, level);
    return {{"state", "ok"}};
}

std::optional<std::string> Content::ReadStoredLevel(int number) const {
    if (!_levelsFolder.empty()) {
        // There is no fallback here: a level absent from the folder isn't looked for in the
        // archive.
        return platform::ReadWholeFile(_levelsFolder / datacache::LevelFileName(number));
    }
    // A level written by StoreLevel hides the archive's level of the same number.
    const auto written = _database.Find("SELECT document FROM levels WHERE number = ?", {number});
    return written ? written->at(0).Text() : FromArchive(datacache::LevelFileName(number));
}

void Content::StoreLevel(int number, const Json& level) {
    if (_levelsFolder.empty()) {
        // `number` is the primary key, so REPLACE drops the level's earlier row instead of failing
        // on it.
        _database.Run("REPLACE INTO levels VALUES (?, ?)", {number, WriteJson(level)});
        return;
    }
    // A whole file or the old one: the file store writes beside it and renames.
    platform::FileStore folder(_levelsFolder);
    if (!folder.WriteText(datacache::LevelFileName(number), LevelFileText(level))) {
        throw std::runtime_error("Can't write level " + std::to_string(number) + " into " + _levelsFolder.string());
    }
}

std::optional<std::string> Content::FromArchive(const std::string& name) const {
    const std::optional<Bytes> file = _archive ? ZipArchive::Extract(_archive->payload, name) : std::nullopt;
    return file ? std::optional(ToText(*file)) : std::nullopt;
}

}  // namespace ottra::server
