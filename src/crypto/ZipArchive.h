#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Bytes.h"

namespace ottra {

/// ZIP archives held in memory.
struct ZipArchive {
    struct File {
        std::string name;
        Bytes data;

        bool operator==(const File&) const = default;
    };

    /// The same files always give the same bytes. Throws `std::runtime_error`, as for a name given twice.
    static Bytes Pack(std::span<const File> files);

    /// The first file of exactly that name; nothing if there is none or the archive is damaged.
    static std::optional<Bytes> Extract(ByteView archive, const std::string& name);

    /// Every file in stored order, without the directory entries; nothing if the archive is damaged.
    static std::optional<std::vector<File>> ExtractAll(ByteView archive);
};

}  // namespace ottra
