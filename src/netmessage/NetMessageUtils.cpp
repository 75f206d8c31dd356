/*
 * Packs a number into 6 bits of the first byte plus 8 bits for each extra byte, and unpacks it
 * again.
 */
#include "netmessage/NetMessageUtils.h"

namespace ottra {
namespace {

constexpr int FIRST_BYTE_BITS = 6;
// The enumerators count up from 0, so the last one equals its number of extra bytes, 3.
constexpr int MAX_EXTRA_BYTES = static_cast<int>(NetMessageUtils::eByteCount::L_0x3FFFFFFF);

}  // namespace

std::optional<Bytes> NetMessageUtils::WrileLengthToByteArray(std::int32_t length) {
    for (int extra = 0; extra <= MAX_EXTRA_BYTES; ++extra) {
        // Skips widths that are too small: 300 >> 6 is 4, but 300 >> 14 is 0, so one extra byte
        // will do. A negative number never shifts down to 0 and ends at `nullopt`.
        if (length >> (FIRST_BYTE_BITS + 8 * extra) != 0) {
            continue;
        }
        Bytes bytes;
        for (int shift = 8 * extra; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>(length >> shift));
        }
        bytes.front() |= static_cast<std::uint8_t>(extra << FIRST_BYTE_BITS);
        return bytes;
    }
    return std::nullopt;
}

std::int32_t NetMessageUtils::ReadLengthFromByteArray(ByteView bytes, std::size_t offset, std::size_t& readBytes) {
    readBytes = 0;
    if (offset >= bytes.size()) {
        return 0;
    }
    const std::size_t extra = bytes[offset] >> FIRST_BYTE_BITS;
    // The first byte and its `extra` followers must all lie inside the buffer.
    if (extra >= bytes.size() - offset) {
        return 0;
    }
    std::int32_t length = bytes[offset] & ((1 << FIRST_BYTE_BITS) - 1);
    for (const std::uint8_t byte : bytes.subspan(offset + 1, extra)) {
        length = length << 8 | byte;
    }
    readBytes = 1 + extra;
    return length;
}

}  // namespace ottra
