#pragma once

#include <cstddef>

#include "base/Bytes.h"

namespace ottra {

inline constexpr std::size_t MD5_SIZE = 16;

/// 16 bytes. Our file and wire formats use it to notice damage; it is no defence against a forger.
Bytes Md5(ByteView data);

/// 32 bytes.
Bytes Sha256(ByteView data);

}  // namespace ottra
