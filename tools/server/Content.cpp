#include "server/Content.h"

#include <nlohmann/json.hpp>

#include "crypto/ZipArchive.h"
#include "datacache/Hashtable.h"
#include "platform/FileStore.h"
#include "server/Refusal.h"

namespace ottra::server {

Content::Content(Database& database, const std::filesystem::path& archiveFile, const std::string& archiveKey)
    : _database(database) {
    _database.Run("CREATE TABLE IF NOT EXISTS levels (number INTEGER PRIMARY KEY, document)");
    if (std::optional<std::string> file = platform::ReadWholeFile(archiveFile)) {
        _archiveFile = std::move(*file);
        _archive = datacache::TryDecrypt(AsBytes(_archiveFile), archiveKey);
    }
}

std::string Content::File(const std::string& name) const {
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
    const int number = request.at("level").get<int>();
    const auto written = _database.Find("SELECT document FROM levels WHERE number = ?", {number});
    const std::optional<std::string> text =
        written ? written->at(0).Text() : FromArchive(datacache::LevelFileName(number));
    if (const std::optional<Json> level = text ? ParseJson(*text) : std::nullopt) {
        return {{"load_status", "ok"}, {"lvl", *level}};
    }
    return {{"load_status", "not_found"}};
}

Json Content::WriteLevel(const Json& request) {
    const int number = request.at("level").get<int>();
    const Json& level = request.at("data");
    if (number < 1 || !level.is_object()) {
        return {{"state", "error"}, {"error", "A level is a JSON object with a number from 1 up"}};
    }
    _database.Run("REPLACE INTO levels VALUES (?, ?)", {number, WriteJson(level)});
    return {{"state", "ok"}};
}

std::optional<std::string> Content::FromArchive(const std::string& name) const {
    const std::optional<Bytes> file = _archive ? ZipArchive::Extract(_archive->payload, name) : std::nullopt;
    return file ? std::optional(ToText(*file)) : std::nullopt;
}

}  // namespace ottra::server
