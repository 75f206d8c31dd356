#include "sim/LevelSource.h"

#include <fmt/format.h>
#include <fmt/std.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/Json.h"
#include "base/Parse.h"
#include "core/CheatsDefine.h"
#include "crypto/ZipArchive.h"
#include "datacache/Archive.h"

namespace ottra::sim {
namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(fmt::format("Cannot read {}", file));
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace

ShippedData::ShippedData(const std::filesystem::path& builtData) {
    const std::filesystem::path file = builtData / datacache::ARCHIVE_DATA_FILE_NAME;
    const std::string bytes = ReadText(file);
    auto archive = datacache::TryDecrypt(AsBytes(bytes), CheatsDefine::DATA_CACHE_MANAGER_KEY());
    if (!archive) {
        throw std::runtime_error(fmt::format("{} does not open with the key of the settings", file));
    }
    _payload = std::move(archive->payload);
    const std::optional<Bytes> document = ZipArchive::Extract(_payload, datacache::CONF_FILE_NAME);
    if (!document) {
        throw std::runtime_error(fmt::format("{} holds no configuration", file));
    }
    const std::optional<Json> json = ParseJson(AsText(*document));
    if (!json) {
        throw std::runtime_error(fmt::format("The configuration in {} does not parse", file));
    }
    _conf = std::make_shared<conf::Conf>(*json);
}

std::shared_ptr<level::Level> ShippedData::Level(int number) const {
    const std::optional<Bytes> text = ZipArchive::Extract(_payload, datacache::LevelFileName(number));
    return text ? level::ParseLevel(number, AsText(*text)) : nullptr;
}

std::shared_ptr<level::Level> ReadLevelFile(const std::filesystem::path& file) {
    const int number = Parse<int>(file.stem().string()).value_or(0);
    auto level = level::ParseLevel(number, ReadText(file));
    if (!level) {
        throw std::runtime_error(fmt::format("{} is not a level", file));
    }
    return level;
}

}  // namespace ottra::sim
