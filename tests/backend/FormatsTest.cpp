/*
 * Pins what the backend client sends, receives and stores to exact bytes and texts, so that an
 * accidental change of format fails here. Most tests build a value, compare it with a literal,
 * then read it back or damage it and expect a refusal. Two tests create a `Platform` of their own,
 * whose settings, clock and files stand in for the device's.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "backend/connection/Frames.h"
#include "backend/login/CloudAutenticator.h"
#include "backend/login/DataSecurity.h"
#include "backend/login/JsonSignatureCalculator.h"
#include "backend/login/LocalDataStorage.h"
#include "backend/login/UdidGenerator.h"
#include "backend/messages/ClientToServer.h"
#include "backend/messages/ServerToClient.h"
#include "crypto/Aes.h"
#include "platform/Platform.h"

// The expected digests and checksums here were worked out with Python's hashlib, zlib and base64.

namespace ottra::backend {
namespace {

TEST(BackendFormats, ARequestIsTokenChecksumAndCipherText) {
    // The first 10 bytes are readable without the key: the token's length as a little-endian
    // 32-bit number (2), the two token bytes and a four-byte checksum. The cipher text starts
    // right after them, hence the split at 10.
    const Bytes body = CreateRequest(ClientToServerFactory::Pack(WriteProgress{7}), ToBytes("ab"), "key");
    EXPECT_EQ(ToHex(ByteView(body).first(10)),
              "02000000"
              "6162"
              "22638883");
    EXPECT_EQ(ToHex(Misc::Crypto::AES::DecryptBinary(ByteView(body).subspan(10), "key")), "02000b09010901000007000000");
}

TEST(BackendFormats, OptionalFieldsTravelOnlyWhenSet) {
    EXPECT_EQ(Serialize(TrySyncProfile{5, "sig"}).ToString(), R"({"0":5,"1":sig})");
    EXPECT_EQ(Serialize(TrySyncProfile{5, "sig", {true}, eSocialType::OK, "id"}).ToString(),
              R"({"0":5,"1":sig,"2":True,"3":3,"4":id})");

    // The first event leaves its optional number out, so key "1" is missing, while the second has
    // empty bytes, which still travel as an empty "3".
    const Msg<> inbox = Serialize(LoadedEvents{{{1, std::nullopt, DateTime(9), {0xAB}}, {2, 8, DateTime(10), {}}}});
    EXPECT_EQ(inbox.ToString(), R"({"0":[{"0":1,"2":9,"3":ab},{"0":2,"1":8,"2":10,"3":}]})");
    EXPECT_EQ(Serialize(Deserialize<LoadedEvents>(inbox).value()).ToByteArray(), inbox.ToByteArray());
}

TEST(BackendFormats, AMissingOrMalformedListSpoilsTheMessage) {
    Msg<LoadedUserIds::eMsg> body;
    EXPECT_FALSE(Deserialize<LoadedUserIds>(body));
    // Three different faults in turn: no list at all, a number in its place, and a list whose
    // element is not a message.
    body.Set(LoadedUserIds::eMsg::USERS, 3);
    EXPECT_FALSE(Deserialize<LoadedUserIds>(body));
    body.CreateNetArray(LoadedUserIds::eMsg::USERS).Add("no message");
    EXPECT_FALSE(Deserialize<LoadedUserIds>(body));
}

TEST(BackendFormats, TheLoginSealHoldsItsTagAndRefusesOtherKeys) {
    const DataSecurity security("key", "salt");
    const Bytes body = security.Encode(AsBytes("{}"));
    // The plain text is the body followed by a 16-byte tag. "short" has just 5 bytes and so cannot
    // even hold a tag, yet must be refused without a throw.
    EXPECT_EQ(ToHex(Misc::Crypto::AES::DecryptBinary(body, "key")),
              "7b7d"
              "301addbe1c5798eb4808ced3b9707ca8");
    EXPECT_EQ(security.Decode(body), ToBytes("{}"));
    EXPECT_FALSE(DataSecurity("key", "pepper").Decode(body));
    EXPECT_FALSE(security.Decode(Misc::Crypto::AES::EncryptBinary(AsBytes("short"), "key")));
}

TEST(BackendFormats, ALoginReplyNeedsEveryField) {
    const Json reply = Json::parse(R"({"status":"ok","token":"YWI=","address":"a","aes_key":"k",
        "user_id":"18446744073709551615","token_life_time_s":-2.5,"ping_period_s":59.9})");
    const AuthenticateObj login = CloudAutenticator::ReadReply(reply).value();
    // The user id travels as decimal text and must hold the full 64 bits; the two times lose their
    // fraction towards zero, so -2.5 becomes -2.
    EXPECT_EQ(std::tuple(ToText(login.token), login.userId, login.tokenLifeTime_s, login.pingPeriod_s),
              std::tuple("ab", ~std::uint64_t{0}, -2, 59));

    // Each patch damages one member of a good reply. In a merge patch null removes the member, so
    // that case tests a missing address.
    for (const char* damage : {R"({"status":"banned"})", R"({"token":"*"})", R"({"user_id":7})", R"({"user_id":"-1"})",
                               R"({"address":null})", R"({"ping_period_s":"60"})"}) {
        Json damaged = reply;
        damaged.merge_patch(Json::parse(damage));
        EXPECT_FALSE(CloudAutenticator::ReadReply(damaged)) << damage;
    }
}

TEST(BackendFormats, TheUdidFollowsFromTheDeviceAndADamagedOneIsReplaced) {
    platform::Platform platform;
    platform.device.uniqueId = "device";
    platform.deployment.Set("udid_gen_key", "gen");
    platform.deployment.Set("udid_crc_key", "crc");
    UdidGeneratorDevice::Create();

    const std::string udid = "ldawq2tlgrrocvxwecbvxxtphqzrvjsmq6z6sfd2gsh733f6";
    // Nothing stored, text of the wrong form, and a good id with its last character changed must
    // each lead back to the same id.
    for (const std::string& stored : {std::string(), std::string("========"), udid.substr(0, 47) + "7"}) {
        platform.settings.SetString("SPECIAL_USER_UDID", stored);
        EXPECT_EQ(UdidGenerator::Inst()->Udid(), udid);
    }

    const std::string signature = LocalDataStorage::DeviceSignature();
    platform.device.uniqueId = "another device";
    platform.virtualClock->Advance(1);
    // The loop has left a good id in the settings, and that one wins over the changed device.
    EXPECT_EQ(UdidGenerator::Inst()->Udid(), udid);
    EXPECT_EQ(LocalDataStorage::DeviceSignature(), signature);
    EXPECT_NE(LocalDataStorage::ReGenerateSignature(), signature);
}

TEST(BackendFormats, AUserIdThatCannotBeStoredIsNotUsed) {
    platform::Platform platform;
    platform.files.SetFailureHook([](platform::eFileStep, std::string_view) { return true; });
    LocalDataStorage::SetUserId(7);
    // Every file step fails, so the id must not live on in memory alone.
    EXPECT_EQ(LocalDataStorage::UserId(), std::nullopt);
}

TEST(BackendFormats, AJsonSignatureCoversSortedMembers) {
    const JsonSignatureCalculator signer("secret");
    Json object = Json::parse(R"({"B":[1],"sig":0,"a":"x"})");
    EXPECT_FALSE(signer.CheckSignature(object));
    signer.WriteSignature(object);
    EXPECT_EQ(object["sig"], "3564rizzacqszitcptov6e2bwu======");
    // The signature was computed while "sig" held 0 and is checked while it holds the result, so
    // that member's own value cannot count.
    EXPECT_TRUE(signer.CheckSignature(object));
    object["a"] = "y";
    EXPECT_FALSE(signer.CheckSignature(object));
}

}  // namespace
}  // namespace ottra::backend
