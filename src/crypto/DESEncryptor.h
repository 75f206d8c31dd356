#pragma once

#include <string_view>

#include "base/Bytes.h"

namespace ottra {

/// Two-key Triple DES in ECB mode, keyed by the MD5 of `key`. Failures throw `CryptoError`.
struct DESEncryptor {
    static Bytes Encrypt(ByteView data, std::string_view key, bool isUsePadding);
    static Bytes Decrypt(ByteView encodedData, std::string_view key, bool isUsePadding);
};

}  // namespace ottra
