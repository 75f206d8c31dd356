/*
 * Runs an OpenSSL cipher over a whole buffer in one call. Encrypt and Decrypt differ just in the
 * direction that they give to Run, which checks the sizes, sets up a context and collects the
 * output. Each failed step goes through Require, which clears OpenSSL's error queue and throws.
 */
#include "crypto/BlockCipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <utility>

namespace ottra {
namespace {

// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum class eDirection { DECRYPT = 0, ENCRYPT = 1 };

// OpenSSL takes lengths as int, and the margin keeps the size of the output within int as well.
constexpr std::size_t MAX_INPUT_SIZE = std::numeric_limits<int>::max() - EVP_MAX_BLOCK_LENGTH;

void Require(bool condition, const char* problem) {
    if (!condition) {
        // The error queue belongs to the thread, and the HTTP client reads it too.
        ERR_clear_error();
        throw CryptoError(problem);
    }
}

Bytes Run(const BlockCipher& cipher, eDirection direction, ByteView input) {
    const EVP_CIPHER* algorithm = EVP_get_cipherbyname(cipher.algorithm);
    Require(algorithm != nullptr, "The cipher is not available");
    // OpenSSL receives bare pointers to the key and IV without their lengths, so a short one would
    // be read past its end.
    Require(std::cmp_equal(cipher.key.size(), EVP_CIPHER_get_key_length(algorithm)), "The key has the wrong size");
    Require(std::cmp_equal(cipher.iv.size(), EVP_CIPHER_get_iv_length(algorithm)), "The IV has the wrong size");
    Require(input.size() <= MAX_INPUT_SIZE, "The data is too large");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), algorithm, nullptr, cipher.key.data(), cipher.iv.data(),
                                         static_cast<int>(direction)) == 1,
            "The cipher does not start");
    EVP_CIPHER_CTX_set_padding(context.get(), cipher.isPadded ? 1 : 0);

    // Padding can add up to a block: 16 bytes under AES-CBC encrypt to 32.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int bodySize = 0;
    int tailSize = 0;
    Require(
        EVP_CipherUpdate(context.get(), output.data(), &bodySize, input.data(), static_cast<int>(input.size())) == 1 &&
            EVP_CipherFinal_ex(context.get(), output.data() + bodySize, &tailSize) == 1,
        "The data is damaged or the key is wrong");
    // The final step writes right behind the body, so the two sizes add up to the real length.
    output.resize(static_cast<std::size_t>(bodySize) + static_cast<std::size_t>(tailSize));
    return output;
}

}  // namespace

Bytes BlockCipher::Encrypt(ByteView plain) const {
    return Run(*this, eDirection::ENCRYPT, plain);
}

Bytes BlockCipher::Decrypt(ByteView cipher) const {
    return Run(*this, eDirection::DECRYPT, cipher);
}

}  // namespace ottra
