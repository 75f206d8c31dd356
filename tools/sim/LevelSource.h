#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conf/Conf.h"
#include "level/Level.h"

namespace ottra::sim {

/// The configuration and the levels that the game ships, read from its built data archive. The archive is unpacked
/// once, and each level read once.
class ShippedData {
public:
    /// Throws `std::runtime_error` with a sentence when the archive is missing or cannot be opened.
    explicit ShippedData(const std::filesystem::path& builtData);

    std::shared_ptr<const conf::Conf> Conf() const { return _conf; }
    /// Null when the archive holds no such level, or it does not read. The same object each time.
    std::shared_ptr<const level::Level> Level(int number) const;

private:
    std::map<std::string, Bytes, std::less<>> _files;  ///< Of the archive, by name.
    std::shared_ptr<const conf::Conf> _conf;
    mutable std::map<int, std::shared_ptr<const level::Level>> _levels;  ///< Those read so far; null for a failure.
};

/// A level file of one's own. Its number is the file's name, as in "12.json", or else 0.
/// Throws `std::runtime_error` when it cannot be read.
std::shared_ptr<const level::Level> ReadLevelFile(const std::filesystem::path& file);

}  // namespace ottra::sim
