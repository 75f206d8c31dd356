#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/Bytes.h"

namespace ottra {

enum class Skip32CipherKeyFormat { Base64, HexString };

/// The Skip32 cipher: a keyed permutation of 32-bit values. Bad arguments throw `std::invalid_argument`.
class Skip32Cipher {
public:
    static constexpr std::size_t KeySize = 10;
    static constexpr std::size_t BlockSize = 4;

    explicit Skip32Cipher(ByteView key);
    Skip32Cipher(std::string_view key, Skip32CipherKeyFormat format);

    /// The block is the value's bytes, least significant first.
    std::int32_t Encrypt(std::int32_t value) const;
    std::int32_t Decrypt(std::int32_t value) const;

    /// `value` is exactly one block.
    Bytes Encrypt(ByteView value) const;
    Bytes Decrypt(ByteView value) const;

    /// Works on the block that begins at `start`.
    Bytes Encrypt(ByteView value, std::size_t start) const;
    Bytes Decrypt(ByteView value, std::size_t start) const;

private:
    Bytes RunRounds(ByteView block, int firstRound, int step) const;
    unsigned Permute(int round, unsigned word) const;

    Bytes _key;
};

}  // namespace ottra
