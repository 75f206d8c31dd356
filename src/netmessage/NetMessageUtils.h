#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/Bytes.h"

namespace ottra {

/// The variable-length integer of the message format: 1 to 4 bytes, most significant first, the top two bits of the
/// first byte counting the bytes that follow it.
struct NetMessageUtils {
    /// Named after the largest value that fits.
    enum class eByteCount : std::uint8_t { L_0x3F, L_0x3FFF, L_0x3FFFFF, L_0x3FFFFFFF };

    /// The shortest form; nothing outside 0 to 0x3FFFFFFF.
    static std::optional<Bytes> WrileLengthToByteArray(std::int32_t length);

    /// Accepts longer forms than needed. `readBytes` is 0 when the buffer ends too early.
    static std::int32_t ReadLengthFromByteArray(ByteView bytes, std::size_t offset, std::size_t& readBytes);
};

}  // namespace ottra
