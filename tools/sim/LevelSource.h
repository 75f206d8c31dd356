#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conf/Conf.h"
#include "level/Level.h"

namespace ottra::sim {

/// The configuration and the levels that the game ships, read from its built data archive.
class ShippedData {
public:
    /// Throws `std::runtime_error` with a sentence when the archive is missing or cannot be opened.
    explicit ShippedData(const std::filesystem::path& builtData);

    std::shared_ptr<const conf::Conf> Conf() const { return _conf; }
    /// Null when the archive holds no such level, or it does not read.
    std::shared_ptr<level::Level> Level(int number) const;

private:
    Bytes _payload;
    std::shared_ptr<const conf::Conf> _conf;
};

/// A level file of one's own. Its number is the file's name, as in "12.json", or else 0.
/// Throws `std::runtime_error` when it cannot be read.
std::shared_ptr<level::Level> ReadLevelFile(const std::filesystem::path& file);

}  // namespace ottra::sim
