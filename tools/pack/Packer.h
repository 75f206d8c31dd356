#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ottra::pack {

struct PackOptions {
    std::filesystem::path conf;    ///< The folder of table files.
    std::filesystem::path levels;  ///< The folder of "1.json", "2.json" and so on.
    std::filesystem::path output;
    std::string key;  ///< The archive's pass phrase.
    /// An installed game keeps to the archive with the highest version that it has seen.
    int version = 1;
};

/// Checks the configuration and the levels as the game would read them, and writes "conf.json", the data archive and
/// its hash table. The same input gives the same bytes.
///
/// Answers the problems found, each beginning with its file. When there are any, nothing is written.
std::vector<std::string> Pack(const PackOptions& options);

}  // namespace ottra::pack
