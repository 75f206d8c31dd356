/*
 * Converts bytes to Base64 and Base32 text and back with one encoder and one decoder, each driven
 * by an Alphabet. Both collect bits in an unsigned integer and take them out from the top as soon
 * as a digit or a byte is complete.
 */
#include "crypto/BaseN.h"

namespace ottra {
namespace {

struct Alphabet {
    std::string_view digits;
    unsigned bitsPerDigit;
    std::size_t groupSize;  ///< Texts are padded to a multiple of this many characters.
};

constexpr Alphabet BASE64{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", 6, 4};
constexpr Alphabet BASE32{"abcdefghijklmnopqrstuvwxyz234567", 5, 8};
constexpr char PADDING = '=';
constexpr std::string_view WHITE_SPACE = " \t\r\n";

std::string Encode(const Alphabet& alphabet, ByteView data) {
    std::string text;
    unsigned pending = 0;
    unsigned pendingBits = 0;
    for (const std::uint8_t byte : data) {
        // Bits already written stay above the pending ones. The modulo by 64 or 32 below cuts them
        // off, and overflow drops nothing that is still needed.
        pending = pending << 8 | byte;
        pendingBits += 8;
        while (pendingBits >= alphabet.bitsPerDigit) {
            pendingBits -= alphabet.bitsPerDigit;
            text += alphabet.digits[(pending >> pendingBits) % alphabet.digits.size()];
        }
    }
    // For the single byte 0x4D the loop writes 010011 = 19, "T", and leaves the bits 01. Filled up
    // with zeros they are 010000 = 16, "Q", and padding completes "TQ==".
    if (pendingBits > 0) {
        text += alphabet.digits[(pending << (alphabet.bitsPerDigit - pendingBits)) % alphabet.digits.size()];
    }
    while (text.size() % alphabet.groupSize != 0) {
        text += PADDING;
    }
    return text;
}

std::optional<Bytes> Decode(const Alphabet& alphabet, std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return WHITE_SPACE.find(c) != std::string_view::npos; });
    const std::size_t paddedSize = digits.size();
    // When there is nothing but padding, or no text, the search gives npos; adding 1 wraps to 0
    // and everything is erased.
    digits.erase(digits.find_last_not_of(PADDING) + 1);
    // A full group of padding is refused: "====" has 4 of 4, while "TQ==" has 2 and passes. Empty
    // text passes too and gives no bytes.
    if (paddedSize % alphabet.groupSize != 0 || paddedSize - digits.size() >= alphabet.groupSize) {
        return std::nullopt;
    }

    Bytes data;
    unsigned pending = 0;
    unsigned pendingBits = 0;
    for (const char digit : digits) {
        const std::size_t value = alphabet.digits.find(digit);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        pending = pending << alphabet.bitsPerDigit | static_cast<unsigned>(value);
        pendingBits += alphabet.bitsPerDigit;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            data.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    // "A===" leaves 6 bits, a whole digit that adds no byte, and is refused. "TQ==" leaves 4 and
    // is accepted.
    const bool hasSpareDigit = pendingBits >= alphabet.bitsPerDigit;
    return hasSpareDigit ? std::nullopt : std::optional(std::move(data));
}

}  // namespace

std::string ToBase64(ByteView data) {
    return Encode(BASE64, data);
}

std::optional<Bytes> FromBase64(std::string_view text) {
    return Decode(BASE64, text);
}

std::string ToBase32(ByteView data) {
    return Encode(BASE32, data);
}

std::optional<Bytes> FromBase32(std::string_view text) {
    return Decode(BASE32, text);
}

}  // namespace ottra
