/*
 * Computes MD5 and SHA-256 digests through OpenSSL, in one call over the whole input.
 */
#include "crypto/Digest.h"

#include <openssl/evp.h>

#include "crypto/BlockCipher.h"

namespace ottra {
namespace {

Bytes Digest(const EVP_MD* algorithm, ByteView data) {
    // The size must be set first, since EVP_Digest writes into the buffer: 16 bytes for MD5, 32
    // for SHA-256.
    Bytes digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)));
    if (EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr) != 1) {
        throw CryptoError("The digest algorithm is not available");
    }
    return digest;
}

}  // namespace

Bytes Md5(ByteView data) {
    return Digest(EVP_md5(), data);
}

Bytes Sha256(ByteView data) {
    return Digest(EVP_sha256(), data);
}

}  // namespace ottra
