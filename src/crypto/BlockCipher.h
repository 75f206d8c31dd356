#pragma once

#include <stdexcept>

#include "base/Bytes.h"

namespace ottra {

/// Data that does not decrypt, or a key of the wrong size.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One of OpenSSL's block ciphers with its key, run over a whole buffer. Throws `CryptoError`.
struct BlockCipher {
    const char* algorithm = "";  ///< As OpenSSL names it: "AES-256-CBC".
    ByteView key;
    ByteView iv;
    bool isPadded = true;  ///< PKCS7. Without it the input must be whole blocks.

    Bytes Encrypt(ByteView plain) const;
    Bytes Decrypt(ByteView cipher) const;
};

}  // namespace ottra
