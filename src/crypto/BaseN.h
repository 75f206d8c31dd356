#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

// The text forms of RFC 4648, padded with "=". A reader passes over white space, and gives nothing for any other
// stray character or for wrong padding.

namespace ottra {

std::string ToBase64(ByteView data);
std::optional<Bytes> FromBase64(std::string_view text);

/// In lower case: "abcdefghijklmnopqrstuvwxyz234567".
std::string ToBase32(ByteView data);
std::optional<Bytes> FromBase32(std::string_view text);

}  // namespace ottra
