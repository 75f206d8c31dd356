/*
 * Encrypts and decrypts with a key made from the MD5 of the given text, leaving the work to
 * BlockCipher.
 */
#include "crypto/DESEncryptor.h"

#include "crypto/BlockCipher.h"
#include "crypto/Digest.h"

namespace ottra {
namespace {

constexpr const char* ALGORITHM = "DES-EDE";

}  // namespace

Bytes DESEncryptor::Encrypt(ByteView data, std::string_view key, bool isUsePadding) {
    // MD5 gives the 16 bytes that this cipher needs. The digest is a named variable because
    // BlockCipher holds just a view of it.
    const Bytes digest = Md5(AsBytes(key));
    return BlockCipher{.algorithm = ALGORITHM, .key = digest, .iv = {}, .isPadded = isUsePadding}.Encrypt(data);
}

Bytes DESEncryptor::Decrypt(ByteView encodedData, std::string_view key, bool isUsePadding) {
    const Bytes digest = Md5(AsBytes(key));
    return BlockCipher{.algorithm = ALGORITHM, .key = digest, .iv = {}, .isPadded = isUsePadding}.Decrypt(encodedData);
}

}  // namespace ottra
