/*
 * Holds the checksums, text encodings, gzip and ZIP code to fixed results and round trips. The
 * fixed values tie each format to what other programs produce, while a round trip shows only that
 * packing and unpacking agree. Input that is cut, malformed or damaged must give std::nullopt, not
 * partial data.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "crypto/BaseN.h"
#include "crypto/Crc.h"
#include "crypto/Digest.h"
#include "crypto/Zip.h"
#include "crypto/ZipArchive.h"

namespace ottra {
namespace {

TEST(Checksums, MatchTheirCheckValues) {
    EXPECT_EQ(Crc8::Calculate("123456789", 0), 0xA1);
    EXPECT_EQ(Crc16::Calculate("123456789", Crc16::START), 0x2918);
    EXPECT_EQ(Crc16::Calculate("abc", Crc16::START), 0x54AD);
    EXPECT_EQ(Crc16::Calculate("", Crc16::START), 0xFFFF);
    // Low byte first: 0x54AD becomes AD 54. The CRC-32 below has the same order, so 0xCBF43926
    // reads 2639f4cb.
    EXPECT_EQ(Crc16::CalculateBytes("abc", Crc16::START), (Bytes{0xAD, 0x54}));
    EXPECT_EQ(ToHex(Crc32::CalculateBytes("123456789", Crc32::START)), "2639f4cb");
    EXPECT_EQ(Crc32::Calculate("", Crc32::START), 0u);
    EXPECT_EQ(Crc64::Calculate("123456789", Crc64::START), 0x62EC59E3F1A4F00Au);
    // This is the complement of 0x6C40DF5F0B497347, the ECMA-182 check value: the final inversion
    // applies from a start of 0 too.
    EXPECT_EQ(Crc64::Calculate("123456789", 0), 0x93BF20A0F4B68CB8u);
    EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

// Entry 16 shows the reduction: entry 8 doubled is 0x11890, its top bit falls away, and 0x1890 ^
// 0x1189 gives 0x0919. An entry between powers of two is the XOR of theirs, as 17 is 0x0919 ^
// 0x1189 = 0x1890.
TEST(Checksums, TheSixteenBitTableIsTheLeftShiftedOneOf0x1189) {
    // From 0, one byte b gives the table's entry b.
    const std::pair<std::uint8_t, std::uint16_t> entries[] = {{1, 0x1189},  {2, 0x2312},  {8, 0x8C48},  {15, 0xF8F7},
                                                              {16, 0x0919}, {17, 0x1890}, {32, 0x1232}, {128, 0x48C8}};
    for (const auto& [index, entry] : entries) {
        EXPECT_EQ(Crc16::Calculate(Bytes{index}, 0), entry) << int{index};
    }
}

TEST(BaseN, MatchesTheVectorsOfRfc4648) {
    const struct {
        std::string_view plain, base64, base32;
    } cases[] = {
        {"", "", ""},
        {"f", "Zg==", "my======"},
        {"fo", "Zm8=", "mzxq===="},
        {"foo", "Zm9v", "mzxw6==="},
        {"foob", "Zm9vYg==", "mzxw6yq="},
        {"foobar", "Zm9vYmFy", "mzxw6ytboi======"},
    };
    for (const auto& [plain, base64, base32] : cases) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), base64);
        EXPECT_EQ(ToBase32(AsBytes(plain)), base32);
        EXPECT_EQ(FromBase64(base64), ToBytes(plain));
        EXPECT_EQ(FromBase32(base32), ToBytes(plain));
    }
    // In turn: no padding, too little, a lone letter whose 6 bits fill no byte, padding alone,
    // data after padding, and a character outside the alphabet.
    for (const char* malformed : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9*"}) {
        EXPECT_EQ(FromBase64(malformed), std::nullopt) << malformed;
    }
}

TEST(Gzip, ReadsTheGzipCommandsOutputAndRefusesEveryCutOfIt) {
    const Bytes packed = {0x1F, 0x8B, 8, 0, 0,    0,    0,    0,    0, 3, 0xCB, 0x2F, 0x29,
                          0x49, 0x2D, 2, 0, 0x34, 0x6F, 0x64, 0xCC, 5, 0, 0,    0};
    EXPECT_EQ(Zip::UnZipData(packed), ToBytes("otter"));
    // The last eight bytes are the CRC-32 and the length, 5, so cuts there must fail although the
    // compressed data is already whole.
    for (std::size_t size = 0; size < packed.size(); ++size) {
        EXPECT_EQ(Zip::UnZipData(ByteView(packed).first(size)), std::nullopt) << size;
    }
    // Empty data must still pack to a full stream, because zero bytes unpack to std::nullopt, as
    // the first cut above shows.
    for (const Bytes& data : {Bytes(), Bytes(100'000, 7)}) {
        EXPECT_EQ(Zip::UnZipData(Zip::ZipData(data)), data);
    }
}

TEST(ZipArchive, FindsFilesByExactNameAndNoticesDamage) {
    const std::vector<ZipArchive::File> files = {
        {"conf.json", ToBytes("tiny")}, {"1.json", Bytes(5000, 'x')}, {"empty", {}}};
    Bytes archive = ZipArchive::Pack(files);
    EXPECT_EQ(ZipArchive::ExtractAll(archive), files);
    EXPECT_EQ(ZipArchive::Extract(archive, "1.json"), files[1].data);
    EXPECT_EQ(ZipArchive::Extract(archive, "CONF.json"), std::nullopt);
    // A local header takes 30 bytes and this name 9, so 40 bytes stop one byte into the first
    // file's data.
    EXPECT_EQ(ZipArchive::Extract(ByteView(archive).first(40), "conf.json"), std::nullopt);

    *std::ranges::search(archive, files[0].name).end() ^= 1;  // A file's data follows its name.
    EXPECT_EQ(ZipArchive::Extract(archive, "conf.json"), std::nullopt);
}

}  // namespace
}  // namespace ottra
