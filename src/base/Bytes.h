#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ottra {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The same memory seen as bytes or as text; valid as long as the argument is.
ByteView AsBytes(std::string_view text);
std::string_view AsText(ByteView bytes);

Bytes ToBytes(std::string_view text);
std::string ToText(ByteView bytes);

/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);

void Append(Bytes& bytes, ByteView more);

template <std::integral Int>
void AppendLittleEndian(Bytes& bytes, Int value) {
    for (std::size_t i = 0; i < sizeof(Int); ++i) {
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::make_unsigned_t<Int>>(value) >> (8 * i)));
    }
}

/// Reads from the front of `bytes`, which must be long enough.
template <std::integral Int>
Int ReadLittleEndian(ByteView bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(Int); ++i) {
        value |= std::uint64_t{bytes[i]} << (8 * i);
    }
    return static_cast<Int>(value);
}

}  // namespace ottra
