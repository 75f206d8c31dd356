#pragma once

#include <cstddef>

#include "base/Bytes.h"
#include "netmessage/Val.h"

namespace ottra {

/// The bytes of a message tree, as saved levels and the backend hold them. Use it through `Msg` and `Arr`.
///
///     message = count, then (key, value) for each entry
///     array   = count, then the values
///     value   = type byte (`eNetValueType`), then the payload
///
/// Counts, keys, enumeration members and the lengths in front of texts and byte arrays are the variable-length
/// integers of `NetMessageUtils`. Other numbers have a fixed width and are little-endian.
struct MessageCodec {
    /// Messages and arrays inside one another, the outermost included. Deeper bytes are malformed.
    static constexpr int MAX_DEPTH = 256;

    /// A key or enumeration member that has no encoding is reported and written as 0.
    static Bytes WritePayload(const Val& value);

    // Each gives the number of bytes used, or 0 for malformed bytes. What was read up to then stays in `result`.
    static std::size_t Read(ByteView bytes, std::size_t offset, Val& result);
    static std::size_t Read(ByteView bytes, std::size_t offset, MsgEntries& result);
    static std::size_t Read(ByteView bytes, std::size_t offset, ArrElements& result);
};

}  // namespace ottra
