#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "crypto/BlockCipher.h"

// AES in CBC mode with PKCS7 padding. Given a pass phrase, the key is the SHA-256 of its ASCII form and the IV is
// zero. Saved profiles, the data archive and the servers all depend on exactly this.
//
// The string forms carry ASCII text (other characters become "?") as Base64. To work on a part of a buffer, pass a
// subspan. The two classes differ only in how a failed decryption is reported.

namespace ottra::Misc::Crypto {

/// Decryption throws `CryptoError` when the data is damaged or the key is wrong.
struct AES {
    static Bytes EncryptBinary(ByteView data, std::string_view pass);
    static Bytes EncryptBinary(ByteView data, ByteView key, ByteView iv);
    static std::string EncryptString(std::string_view text, std::string_view pass);
    static std::string EncryptString(std::string_view text, ByteView key, ByteView iv);

    static Bytes DecryptBinary(ByteView data, std::string_view pass);
    static Bytes DecryptBinary(ByteView data, ByteView key, ByteView iv);
    static std::string DecryptString(std::string_view base64, std::string_view pass);
    static std::string DecryptString(std::string_view base64, ByteView key, ByteView iv);
};

}  // namespace ottra::Misc::Crypto

namespace ottra::Utilities::Encryption {

/// Decryption gives nothing, or the empty text, when the data is damaged or the key is wrong.
struct AES : private Misc::Crypto::AES {
    using Misc::Crypto::AES::EncryptBinary;
    using Misc::Crypto::AES::EncryptString;

    static std::optional<Bytes> DecryptBinary(ByteView data, std::string_view pass);
    static std::optional<Bytes> DecryptBinary(ByteView data, ByteView key, ByteView iv);
    static std::string DecryptString(std::string_view base64, std::string_view pass);
    static std::string DecryptString(std::string_view base64, ByteView key, ByteView iv);
};

}  // namespace ottra::Utilities::Encryption
