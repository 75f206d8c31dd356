#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

// The data archive's file, with little-endian integers:
//
//     AES(version, CRC-32 of the version)       one block, so that the version is cheap to read
//     AES(version, MD5 of the ZIP, the ZIP)     a separate message
//
// The ZIP holds "conf.json" and a file for each level, from "1.json" on.

namespace ottra::datacache {

inline constexpr std::string_view ARCHIVE_DATA_FILE_NAME = "_archivedata.bytes";
inline constexpr std::string_view ARCHIVE_DATA_HASH_FILE_NAME = "_archivedata_hash.conf";
inline constexpr const char* CONF_FILE_NAME = "conf.json";

inline std::string LevelFileName(int levelNumber) {
    return std::to_string(levelNumber) + ".json";
}

struct Archive {
    int version = 0;
    Bytes payload{};  ///< The ZIP.
};

Bytes EncryptArchive(const Archive& archive, std::string_view key);

/// These give nothing for a damaged file or the wrong key, and usually warn.
std::optional<int> ReadVersionSignature(ByteView file, std::string_view key);
std::optional<Archive> TryDecrypt(ByteView file, std::string_view key);

}  // namespace ottra::datacache
