/*
 * Compares the ciphers with known OpenSSL results and a published vector, then feeds them damaged,
 * random and wrongly sized input. Two AES classes share one format but differ on failure: the
 * strict one throws CryptoError, the quiet one returns an empty result. Several tests run both on
 * the same bytes so that the two cannot drift apart.
 */
#include <gmock/gmock.h>

#include <functional>

#include "crypto/Aes.h"
#include "crypto/BaseN.h"
#include "crypto/DESEncryptor.h"
#include "crypto/QMSimpleRandom.h"
#include "crypto/Skip32Cipher.h"

namespace ottra {
namespace {

using StrictAes = Misc::Crypto::AES;
using QuietAes = Utilities::Encryption::AES;

// 17 bytes, one more than an AES block, so padding fills it up to 32 bytes, or to 24 with the
// 8-byte blocks of triple DES.
constexpr std::string_view PLAIN = "Otters hold hands";
// openssl enc -aes-256-cbc -K <SHA-256 of "pass?"> -iv 0 -base64
constexpr std::string_view AES_OF_PLAIN = "IsebJ42V2HSCtjrnlOUFmE6XfKg0QawR0siTumOOHb0=";

TEST(Aes, AgreesWithOpenSslAndFoldsThePassPhraseToAscii) {
    EXPECT_EQ(StrictAes::EncryptString(PLAIN, "pass?"), AES_OF_PLAIN);
    // The accented letter is folded to a single "?", which gives the same key as "pass?".
    EXPECT_EQ(ToBase64(QuietAes::EncryptBinary(AsBytes(PLAIN), "passé")), AES_OF_PLAIN);
    EXPECT_EQ(QuietAes::DecryptString(AES_OF_PLAIN, "pass?"), PLAIN);

    // Empty input still gets a whole block of padding, which decrypts back to nothing.
    const Bytes padding = StrictAes::EncryptBinary({}, "pass");
    EXPECT_EQ(padding.size(), 16u);
    EXPECT_EQ(StrictAes::DecryptBinary(padding, "pass"), Bytes());
}

TEST(Aes, OneClassThrowsWhereTheOtherGivesNothing) {
    const Bytes cipher = *FromBase64(AES_OF_PLAIN);
    // Size 16 is the interesting cut: it is a whole block, but it decrypts to "Otters hold hand",
    // whose last byte is 100 and so cannot be a padding length of 1 to 16.
    for (std::size_t size = 0; size < cipher.size(); ++size) {
        const ByteView cut = ByteView(cipher).first(size);
        EXPECT_THROW(StrictAes::DecryptBinary(cut, "pass?"), CryptoError) << size;
        EXPECT_EQ(QuietAes::DecryptBinary(cut, "pass?"), std::nullopt) << size;
    }
    EXPECT_THROW(StrictAes::DecryptString("not Base64!", "pass?"), CryptoError);
    EXPECT_THROW(StrictAes::DecryptBinary(cipher, Bytes(5), Bytes(16)), CryptoError);
    // The quiet class reports failure as an empty string here and as nullopt for binary data.
    EXPECT_EQ(QuietAes::DecryptString(AES_OF_PLAIN, "wrong"), "");
}

TEST(Aes, AnyBytesEitherOpenOrFailAsEachClassSays) {
    QMSimpleRandom random;
    for (std::size_t size = 0; size <= 80; ++size) {
        Bytes bytes(size);
        for (std::uint8_t& byte : bytes) {
            byte = static_cast<std::uint8_t>(random.GetUint_max(256));
        }
        std::optional<Bytes> strict;
        try {
            strict = StrictAes::DecryptBinary(bytes, "pass");
        } catch (const CryptoError&) {
        }
        // A caught error leaves `strict` empty, which equals the quiet class's nullopt. Random
        // whole blocks may now and then end in valid padding, so the test asks for agreement and
        // not for failure.
        EXPECT_EQ(QuietAes::DecryptBinary(bytes, "pass"), strict) << size;
        if (size == 0 || size % 16 != 0) {
            EXPECT_FALSE(strict) << size;
        }
        try {
            // The result does not matter; an exception of another type would fail the test.
            DESEncryptor::Decrypt(bytes, "key", true);
        } catch (const CryptoError&) {
        }
    }
}

TEST(TripleDes, AgreesWithOpenSsl) {
    // openssl enc -des-ede -K <MD5 of "key">
    const Bytes cipher = DESEncryptor::Encrypt(AsBytes(PLAIN), "key", true);
    EXPECT_EQ(ToHex(cipher), "cd467226ef0b8174b3be5306363ff2b2a34900d515ac03b4");
    EXPECT_EQ(ToText(DESEncryptor::Decrypt(cipher, "key", true)), PLAIN);
    // With the flag off, the padding is kept and all 24 bytes come back.
    EXPECT_EQ(DESEncryptor::Decrypt(cipher, "key", false).size(), cipher.size());
    // Without padding, 17 bytes do not fill whole 8-byte blocks.
    EXPECT_THROW(DESEncryptor::Encrypt(AsBytes(PLAIN), "key", false), CryptoError);
}

TEST(Skip32, MatchesThePublishedVectorAndUndoesItself) {
    const Skip32Cipher cipher("00998877665544332211", Skip32CipherKeyFormat::HexString);
    EXPECT_EQ(ToHex(cipher.Encrypt(Bytes{0x33, 0x22, 0x11, 0x00})), "819d5f1f");
    // Decryption starts at offset 1, so the leading 0xFF is passed over.
    EXPECT_EQ(ToHex(cipher.Decrypt(Bytes{0xFF, 0x81, 0x9D, 0x5F, 0x1F}, 1)), "33221100");
    // Integers are taken lowest byte first: 0x00112233 becomes 33 22 11 00, and the output 81 9d
    // 5f 1f is read back as 0x1F5F9D81.
    EXPECT_EQ(Skip32Cipher("AJmId2ZVRDMiEQ==", Skip32CipherKeyFormat::Base64).Encrypt(0x00112233), 0x1F5F9D81);

    QMSimpleRandom random;
    for (int i = 0; i < 200; ++i) {
        const auto value = static_cast<std::int32_t>(random.GetUint());
        EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(value)), value);
    }
}

TEST(Skip32, RefusesKeysAndBlocksOfTheWrongShape) {
    const Skip32Cipher cipher(Bytes(10));
    // Without a start the value must be exactly 4 bytes. With one, 4 bytes must remain after it: a
    // value of 5 bytes allows a start of 0 or 1, so 2 is refused. The key ending in "x" passes the
    // length check of 20 characters and fails only when converted.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { static_cast<void>(Skip32Cipher(Bytes(9))); }, "Key must be 10 bytes"},
        {[] { static_cast<void>(Skip32Cipher("", Skip32CipherKeyFormat::Base64)); }, "Key must not be null or empty"},
        {[] { static_cast<void>(Skip32Cipher("00998877", Skip32CipherKeyFormat::HexString)); },
         "Hexadecimal key strings must be 20 characters"},
        {[] { static_cast<void>(Skip32Cipher("0099887766554433221x", Skip32CipherKeyFormat::HexString)); },
         "Key must resolve to 10 bytes"},
        {[] { static_cast<void>(Skip32Cipher("AAAA", Skip32CipherKeyFormat::Base64)); },
         "Key must resolve to 10 bytes"},
        {[&] { static_cast<void>(cipher.Encrypt(Bytes(5))); }, "Value must be 4 bytes"},
        {[&] { static_cast<void>(cipher.Encrypt(Bytes(5), 2)); },
         "Start must be less than or equal to value.Length - 4"},
        {[&] { static_cast<void>(cipher.Decrypt(Bytes(3), 0)); },
         "Start must be less than or equal to value.Length - 4"},
    };
    for (const auto& [call, text] : cases) {
        EXPECT_THAT(call, testing::ThrowsMessage<std::invalid_argument>(text));
    }
}

}  // namespace
}  // namespace ottra
