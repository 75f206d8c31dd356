/*
 * Encrypts and decrypts buffers and text by way of BlockCipher. The overloads with a pass phrase
 * derive a key and call those with a key and IV, and the string forms add the ASCII and Base64
 * steps around the binary ones. The second AES class calls the first and turns its CryptoError
 * into an empty result.
 */
#include "crypto/Aes.h"

#include <algorithm>
#include <array>

#include "base/Text.h"
#include "crypto/BaseN.h"
#include "crypto/Digest.h"

namespace ottra {
namespace {

constexpr std::array<std::uint8_t, 16> ZERO_IV{};

// The digest is 32 bytes for a phrase of any length, so CipherFor picks AES-256 for it.
Bytes KeyOf(std::string_view pass) {
    return Sha256(AsBytes(ToAscii(pass)));
}

BlockCipher CipherFor(ByteView key, ByteView iv) {
    // Every size other than 16 and 24 falls through to AES-256, where BlockCipher rejects it with
    // a CryptoError unless it is 32.
    const char* algorithm = key.size() == 16 ? "AES-128-CBC" : key.size() == 24 ? "AES-192-CBC" : "AES-256-CBC";
    return {.algorithm = algorithm, .key = key, .iv = iv};
}

}  // namespace

namespace Misc::Crypto {

Bytes AES::EncryptBinary(ByteView data, std::string_view pass) {
    return EncryptBinary(data, KeyOf(pass), ZERO_IV);
}

Bytes AES::EncryptBinary(ByteView data, ByteView key, ByteView iv) {
    return CipherFor(key, iv).Encrypt(data);
}

std::string AES::EncryptString(std::string_view text, std::string_view pass) {
    return EncryptString(text, KeyOf(pass), ZERO_IV);
}

std::string AES::EncryptString(std::string_view text, ByteView key, ByteView iv) {
    return ToBase64(EncryptBinary(AsBytes(ToAscii(text)), key, iv));
}

Bytes AES::DecryptBinary(ByteView data, std::string_view pass) {
    return DecryptBinary(data, KeyOf(pass), ZERO_IV);
}

Bytes AES::DecryptBinary(ByteView data, ByteView key, ByteView iv) {
    return CipherFor(key, iv).Decrypt(data);
}

std::string AES::DecryptString(std::string_view base64, std::string_view pass) {
    return DecryptString(base64, KeyOf(pass), ZERO_IV);
}

std::string AES::DecryptString(std::string_view base64, ByteView key, ByteView iv) {
    const std::optional<Bytes> cipher = FromBase64(base64);
    if (!cipher) {
        throw CryptoError("The text is not Base64");
    }
    Bytes plain = DecryptBinary(*cipher, key, iv);
    std::ranges::replace_if(plain, [](std::uint8_t byte) { return byte > 127; }, '?');
    return ToText(plain);
}

}  // namespace Misc::Crypto

namespace Utilities::Encryption {

std::optional<Bytes> AES::DecryptBinary(ByteView data, std::string_view pass) {
    return DecryptBinary(data, KeyOf(pass), ZERO_IV);
}

std::optional<Bytes> AES::DecryptBinary(ByteView data, ByteView key, ByteView iv) {
    // Just CryptoError becomes an empty result; other exceptions, such as a failed allocation,
    // still reach the caller.
    try {
        return Misc::Crypto::AES::DecryptBinary(data, key, iv);
    } catch (const CryptoError&) {
        return std::nullopt;
    }
}

std::string AES::DecryptString(std::string_view base64, std::string_view pass) {
    return DecryptString(base64, KeyOf(pass), ZERO_IV);
}

std::string AES::DecryptString(std::string_view base64, ByteView key, ByteView iv) {
    try {
        return Misc::Crypto::AES::DecryptString(base64, key, iv);
    } catch (const CryptoError&) {
        // A text that was empty when encrypted gives the same result, so an empty string alone
        // does not prove a failure.
        return {};
    }
}

}  // namespace Utilities::Encryption
}  // namespace ottra
