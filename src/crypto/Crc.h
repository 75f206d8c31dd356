#pragma once

#include <cstdint>
#include <string_view>

#include "base/Bytes.h"

namespace ottra {

/// A table-driven checksum of the width of `Word`; see the aliases below for the four that exist.
/// `crc` is the start value. Text is summed as its UTF-8 bytes.
template <class Word>
struct Crc {
    /// All bits set: the usual start value of the 16, 32 and 64-bit sums.
    static constexpr Word START = static_cast<Word>(~Word{0});

    static Word Calculate(ByteView data, Word crc);
    static Word Calculate(std::string_view text, Word crc);

    /// The checksum, least significant byte first.
    static Bytes CalculateBytes(ByteView data, Word crc);
    static Bytes CalculateBytes(std::string_view text, Word crc);
};

using Crc8 = Crc<std::uint8_t>;    ///< CRC-8/MAXIM-DOW when started at 0.
using Crc16 = Crc<std::uint16_t>;  ///< Matches no published CRC-16; the loading screen's codes depend on it.
using Crc32 = Crc<std::uint32_t>;  ///< The CRC-32 of zlib and PNG when started at `START`.
using Crc64 = Crc<std::uint64_t>;  ///< CRC-64/WE when started at `START`.

}  // namespace ottra
