/*
 * Converts between text and bytes one `char` to one byte, with no change of encoding: the `As`
 * pair only reinterprets pointer and length, while the `To` pair copies into a container of its
 * own.
 */
#include "base/Bytes.h"

#include <fmt/format.h>

namespace ottra {

ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string ToText(ByteView bytes) {
    return std::string(AsText(bytes));
}

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

void Append(Bytes& bytes, ByteView more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

}  // namespace ottra
