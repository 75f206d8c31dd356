#pragma once

#include <cstddef>
#include <optional>

#include "base/Bytes.h"

namespace ottra {

/// gzip (RFC 1952) in memory. For ZIP archives of several files see `ZipArchive`.
struct Zip {
    /// Far above anything the game stores, and low enough that a hostile stream cannot exhaust memory.
    static constexpr std::size_t MAX_UNPACKED_SIZE = std::size_t{256} << 20;

    /// Throws `std::bad_alloc` at worst.
    static Bytes ZipData(ByteView data);

    /// Nothing unless `data` begins with one whole, undamaged gzip member.
    static std::optional<Bytes> UnZipData(ByteView data);
};

}  // namespace ottra
