/*
 * Turns the built data archive into a configuration and levels. The constructor reads, decrypts
 * and unzips it, keeps the files by name and parses the configuration; a step that fails throws,
 * so a finished `ShippedData` has a configuration. Levels are parsed only when first asked for and
 * then kept. A separate level file goes through the same parser, but throws where the archive
 * gives null.
 */
#include "sim/LevelSource.h"

#include <fmt/format.h>
#include <fmt/std.h>

#include <stdexcept>

#include "base/Json.h"
#include "base/Parse.h"
#include "core/CheatsDefine.h"
#include "crypto/ZipArchive.h"
#include "datacache/Archive.h"
#include "platform/FileStore.h"

namespace ottra::sim {
namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::optional<std::string> text = platform::ReadWholeFile(file);
    if (!text) {
        throw std::runtime_error(fmt::format("Cannot read {}", file));
    }
    // `*text` is an lvalue inside the optional, so without the move the whole text would be
    // copied.
    return std::move(*text);
}

}  // namespace

ShippedData::ShippedData(const std::filesystem::path& builtData) {
    const std::filesystem::path file = builtData / datacache::ARCHIVE_DATA_FILE_NAME;
    const std::string bytes = ReadText(file);
    auto archive = datacache::TryDecrypt(AsBytes(bytes), CheatsDefine::DATA_CACHE_MANAGER_KEY());
    if (!archive) {
        throw std::runtime_error(fmt::format("{} does not open with the key of the settings", file));
    }
    std::optional<std::vector<ZipArchive::File>> files = ZipArchive::ExtractAll(archive->payload);
    if (!files) {
        throw std::runtime_error(fmt::format("{} is damaged", file));
    }
    for (ZipArchive::File& packed : *files) {
        _files.try_emplace(std::move(packed.name), std::move(packed.data));  // The first of a name counts.
    }
    const auto document = _files.find(datacache::CONF_FILE_NAME);
    if (document == _files.end()) {
        throw std::runtime_error(fmt::format("{} holds no configuration", file));
    }
    const std::optional<Json> json = ParseJson(AsText(document->second));
    if (!json) {
        throw std::runtime_error(fmt::format("The configuration in {} does not parse", file));
    }
    _conf = std::make_shared<conf::Conf>(*json);
}

std::shared_ptr<const level::Level> ShippedData::Level(int number) const {
    // With only a key, this inserts a null pointer if the number is new and otherwise finds the
    // earlier entry. A level that is absent or does not parse thus stays null and is not tried
    // again.
    const auto [known, isNew] = _levels.try_emplace(number);
    if (isNew) {
        const auto text = _files.find(datacache::LevelFileName(number));
        known->second = text != _files.end() ? level::ParseLevel(number, AsText(text->second)) : nullptr;
    }
    return known->second;
}

std::shared_ptr<const level::Level> ReadLevelFile(const std::filesystem::path& file) {
    const int number = Parse<int>(file.stem().string()).value_or(0);
    auto level = level::ParseLevel(number, ReadText(file));
    if (!level) {
        throw std::runtime_error(fmt::format("{} is not a level", file));
    }
    return level;
}

}  // namespace ottra::sim
