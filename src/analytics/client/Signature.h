#pragma once

#include <string>

#include "base/Bytes.h"

namespace ottra::kvanalytics {

/// Proves that an event line or an upload comes from the game: the Base64 text (24 characters) of
/// MD5(MD5(data) followed by the key). The server checks it with the same key.
std::string Sign(ByteView data, ByteView key);

}  // namespace ottra::kvanalytics
