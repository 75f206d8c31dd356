/*
 * Encrypts and decrypts 4-byte blocks under a 10-byte key with a Feistel network. Text keys are
 * decoded and checked before they are stored, so the rounds can rely on the key's length. The
 * integer and whole-block overloads lead to the ones with a start offset, which cut out one block
 * and pass it to `RunRounds`. Both directions share that loop and differ in the order of the
 * rounds alone.
 */
#include "crypto/Skip32Cipher.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <stdexcept>

#include "crypto/BaseN.h"

namespace ottra {
namespace {

constexpr int ROUNDS = 24;

/// Skipjack's substitution table.
constexpr std::array<std::uint8_t, 256> F_TABLE = {
    0xa3, 0xd7, 0x09, 0x83, 0xf8, 0x48, 0xf6, 0xf4, 0xb3, 0x21, 0x15, 0x78, 0x99, 0xb1, 0xaf, 0xf9, 0xe7, 0x2d, 0x4d,
    0x8a, 0xce, 0x4c, 0xca, 0x2e, 0x52, 0x95, 0xd9, 0x1e, 0x4e, 0x38, 0x44, 0x28, 0x0a, 0xdf, 0x02, 0xa0, 0x17, 0xf1,
    0x60, 0x68, 0x12, 0xb7, 0x7a, 0xc3, 0xe9, 0xfa, 0x3d, 0x53, 0x96, 0x84, 0x6b, 0xba, 0xf2, 0x63, 0x9a, 0x19, 0x7c,
    0xae, 0xe5, 0xf5, 0xf7, 0x16, 0x6a, 0xa2, 0x39, 0xb6, 0x7b, 0x0f, 0xc1, 0x93, 0x81, 0x1b, 0xee, 0xb4, 0x1a, 0xea,
    0xd0, 0x91, 0x2f, 0xb8, 0x55, 0xb9, 0xda, 0x85, 0x3f, 0x41, 0xbf, 0xe0, 0x5a, 0x58, 0x80, 0x5f, 0x66, 0x0b, 0xd8,
    0x90, 0x35, 0xd5, 0xc0, 0xa7, 0x33, 0x06, 0x65, 0x69, 0x45, 0x00, 0x94, 0x56, 0x6d, 0x98, 0x9b, 0x76, 0x97, 0xfc,
    0xb2, 0xc2, 0xb0, 0xfe, 0xdb, 0x20, 0xe1, 0xeb, 0xd6, 0xe4, 0xdd, 0x47, 0x4a, 0x1d, 0x42, 0xed, 0x9e, 0x6e, 0x49,
    0x3c, 0xcd, 0x43, 0x27, 0xd2, 0x07, 0xd4, 0xde, 0xc7, 0x67, 0x18, 0x89, 0xcb, 0x30, 0x1f, 0x8d, 0xc6, 0x8f, 0xaa,
    0xc8, 0x74, 0xdc, 0xc9, 0x5d, 0x5c, 0x31, 0xa4, 0x70, 0x88, 0x61, 0x2c, 0x9f, 0x0d, 0x2b, 0x87, 0x50, 0x82, 0x54,
    0x64, 0x26, 0x7d, 0x03, 0x40, 0x34, 0x4b, 0x1c, 0x73, 0xd1, 0xc4, 0xfd, 0x3b, 0xcc, 0xfb, 0x7f, 0xab, 0xe6, 0x3e,
    0x5b, 0xa5, 0xad, 0x04, 0x23, 0x9c, 0x14, 0x51, 0x22, 0xf0, 0x29, 0x79, 0x71, 0x7e, 0xff, 0x8c, 0x0e, 0xe2, 0x0c,
    0xef, 0xbc, 0x72, 0x75, 0x6f, 0x37, 0xa1, 0xec, 0xd3, 0x8e, 0x62, 0x8b, 0x86, 0x10, 0xe8, 0x08, 0x77, 0x11, 0xbe,
    0x92, 0x4f, 0x24, 0xc5, 0x32, 0x36, 0x9d, 0xcf, 0xf3, 0xa6, 0xbb, 0xac, 0x5e, 0x6c, 0xa9, 0x13, 0x57, 0x25, 0xb5,
    0xe3, 0xbd, 0xa8, 0x3a, 0x01, 0x05, 0x59, 0x2a, 0x46,
};

// Two digits make one byte, so "1f" gives 31. An odd last character would be dropped, which is why
// `DecodeKey` checks the length first.
std::optional<Bytes> FromHex(std::string_view text) {
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::string_view pair = text.substr(2 * i, 2);
        // Parsing stops at the first character that is no hex digit: "4g" stops short of the
        // pair's end, and the whole text is rejected.
        if (std::from_chars(pair.begin(), pair.end(), bytes[i], 16).ptr != pair.end()) {
            return std::nullopt;
        }
    }
    return bytes;
}

std::optional<Bytes> DecodeKey(std::string_view key, Skip32CipherKeyFormat format) {
    switch (format) {
        case Skip32CipherKeyFormat::Base64: return FromBase64(key);
        case Skip32CipherKeyFormat::HexString:
            if (key.size() != 2 * Skip32Cipher::KeySize) {
                throw std::invalid_argument(
                    fmt::format("Hexadecimal key strings must be {} characters", 2 * Skip32Cipher::KeySize));
            }
            return FromHex(key);
    }
    throw std::invalid_argument(fmt::format("Invalid key format: {}", static_cast<int>(format)));
}

Bytes KeyFromText(std::string_view key, Skip32CipherKeyFormat format) {
    if (key.empty()) {
        throw std::invalid_argument("Key must not be null or empty");
    }
    const std::optional<Bytes> bytes = DecodeKey(key, format);
    // Base64 text has had no length check so far, so both a failed decoding and a wrong size are
    // caught here.
    if (!bytes || bytes->size() != Skip32Cipher::KeySize) {
        throw std::invalid_argument(fmt::format("Key must resolve to {} bytes", Skip32Cipher::KeySize));
    }
    return *bytes;
}

ByteView WholeBlock(ByteView value) {
    // `BlockAt` would accept a longer value and ignore its tail; this test keeps the one-block
    // overloads exact.
    if (value.size() != Skip32Cipher::BlockSize) {
        throw std::invalid_argument(fmt::format("Value must be {} bytes", Skip32Cipher::BlockSize));
    }
    return value;
}

ByteView BlockAt(ByteView value, std::size_t start) {
    // The size is tested first because the subtraction is unsigned and would wrap for a value
    // under 4 bytes. With 10 bytes, `start` may be 0 to 6.
    if (value.size() < Skip32Cipher::BlockSize || start > value.size() - Skip32Cipher::BlockSize) {
        throw std::invalid_argument(
            fmt::format("Start must be less than or equal to value.Length - {}", Skip32Cipher::BlockSize));
    }
    return value.subspan(start, Skip32Cipher::BlockSize);
}

Bytes BlockOf(std::int32_t value) {
    Bytes block;
    AppendLittleEndian(block, value);
    return block;
}

}  // namespace

Skip32Cipher::Skip32Cipher(ByteView key) : _key(key.begin(), key.end()) {
    if (key.size() != KeySize) {
        throw std::invalid_argument(fmt::format("Key must be {} bytes", KeySize));
    }
}

Skip32Cipher::Skip32Cipher(std::string_view key, Skip32CipherKeyFormat format) : _key(KeyFromText(key, format)) {}

std::int32_t Skip32Cipher::Encrypt(std::int32_t value) const {
    return ReadLittleEndian<std::int32_t>(Encrypt(BlockOf(value)));
}

std::int32_t Skip32Cipher::Decrypt(std::int32_t value) const {
    return ReadLittleEndian<std::int32_t>(Decrypt(BlockOf(value)));
}

Bytes Skip32Cipher::Encrypt(ByteView value) const {
    return Encrypt(WholeBlock(value), 0);
}

Bytes Skip32Cipher::Decrypt(ByteView value) const {
    return Decrypt(WholeBlock(value), 0);
}

Bytes Skip32Cipher::Encrypt(ByteView value, std::size_t start) const {
    return RunRounds(BlockAt(value, start), 0, +1);
}

Bytes Skip32Cipher::Decrypt(ByteView value, std::size_t start) const {
    // Starts at round 23 and counts down to 0, undoing the last round first.
    return RunRounds(BlockAt(value, start), ROUNDS - 1, -1);
}

Bytes Skip32Cipher::RunRounds(ByteView block, int firstRound, int step) const {
    // A half is 16 bits, high byte first: the integer 0x01020304 arrives as 04 03 02 01 and gives
    // `left` 0x0403 and `right` 0x0201.
    unsigned left = block[0] * 256u + block[1];
    unsigned right = block[2] * 256u + block[3];
    for (int round = firstRound; round >= 0 && round < ROUNDS; round += step) {
        // The key bytes repeat after five rounds, as 4 * 5 is a multiple of 10, so the round
        // number keeps such rounds apart. `left` is unchanged by this line, so the same XOR also
        // undoes it.
        right ^= Permute(round, left) ^ static_cast<unsigned>(round);
        std::swap(left, right);
    }
    const auto byte = [](unsigned word) { return static_cast<std::uint8_t>(word); };
    // Writing `right` first cancels the last swap. Decryption then finds the halves where its
    // first round needs them, without a special case.
    return {byte(right >> 8), byte(right), byte(left >> 8), byte(left)};
}

unsigned Skip32Cipher::Permute(int round, unsigned word) const {
    unsigned high = word >> 8;
    unsigned low = word & 0xFF;
    for (int i = 0; i < 4; ++i) {
        // Key bytes are taken in a ring: round 2 uses bytes 8, 9, 0 and 1. The swap makes the byte
        // just changed the input of the next step; after four steps both are back in their places.
        high ^= F_TABLE[low ^ _key[static_cast<std::size_t>(4 * round + i) % KeySize]];
        std::swap(high, low);
    }
    return high << 8 | low;
}

}  // namespace ottra
