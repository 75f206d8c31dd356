/*
 * Checks the encrypted profile file against the command-line tools openssl and gzip, in both
 * directions. Files written by the codec are opened in the shell, and files made in the shell are
 * read by the codec, in the current form and two older ones. The last test damages a file in many
 * ways and expects each attempt to be refused.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "backend/CryptoProfile.h"
#include "support/Shell.h"

namespace ottra::backend {
namespace {

using test::Shell;

constexpr const char* TEXT = R"({"b":"é","a":1})";
/// Puts the input's MD5 in front of it.
const std::string WITH_DIGEST = "{ cat >z; openssl md5 -binary z; cat z; }";

TEST(CryptoProfile, OtherToolsReadOurFile) {
    // The largest 64-bit id shows that it joins the pass phrase as an unsigned decimal number.
    const Bytes file = CryptoProfile("key", 18446744073709551615u).Serialize(Json::parse(TEXT));
    // The decrypted file is a 16-byte MD5 followed by gzip data, so the data starts at byte 17.
    const std::string command =
        test::OpensslDecrypt("key18446744073709551615") +
        " >plain && tail -c +17 plain >z && openssl md5 -binary z | cmp -n 16 - plain && gzip -d <z";
    EXPECT_EQ(ToText(Shell(command, file)), TEXT);
}

TEST(CryptoProfile, ReadsAllThreeFormsUnderOurIdOrNone) {
    for (const std::string passPhrase : {"key42", "key", "key43"}) {
        const std::string seal = WITH_DIGEST + " | " + test::OpensslEncrypt(passPhrase);
        // Packing before sealing is the current form. Packing after sealing, or not at all, counts
        // as old.
        for (const auto& [command, isOld] :
             {std::pair{"gzip | " + seal, false}, {seal + " | gzip", true}, {seal, true}}) {
            SCOPED_TRACE(command);
            // Starts at the opposite of the expected value, so a codec that left it alone would be
            // noticed.
            bool isOldFormat = !isOld;
            const auto json = CryptoProfile("key", 42).Deserialize(Shell(command, AsBytes(TEXT)), isOldFormat);
            EXPECT_EQ(json ? WriteJson(*json) : "", passPhrase != "key43" ? TEXT : "");
            // A file that cannot be read is reported as old too.
            EXPECT_EQ(isOldFormat, isOld || !json);
        }
    }
}

TEST(CryptoProfile, NoticesAnyChangedByteOrLostEnd) {
    const CryptoProfile codec("key", std::nullopt);
    const Bytes file = codec.Serialize(Json::parse(TEXT));
    bool isOldFormat = false;
    // Each index serves twice: one bit of that byte is changed, and the file is cut to that many
    // bytes, starting with an empty one.
    for (std::size_t i = 0; i < file.size(); ++i) {
        Bytes changed = file;
        changed[i] ^= 0x10;
        EXPECT_FALSE(codec.Deserialize(changed, isOldFormat)) << i;
        EXPECT_FALSE(codec.Deserialize(ByteView(file).first(i), isOldFormat)) << i;
    }
    // An intact file whose JSON is an array is refused as well.
    EXPECT_FALSE(codec.Deserialize(codec.Serialize(Json::array()), isOldFormat));
}

}  // namespace
}  // namespace ottra::backend
