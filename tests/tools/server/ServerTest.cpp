/*
 * Runs the real server and talks to it through the platform's own HTTP client. The fixture puts an
 * encrypted archive into a temporary state folder, starts the server over it and loads the
 * client's settings from the file the server names. Tests then send requests and compare replies,
 * and some look at what the server has recorded. Restarting over the same folder shows what is
 * kept.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "backend/login/DataSecurity.h"
#include "base/Json.h"
#include "base/Text.h"
#include "core/CheatsDefine.h"
#include "crypto/BaseN.h"
#include "crypto/Digest.h"
#include "crypto/Zip.h"
#include "crypto/ZipArchive.h"
#include "datacache/Archive.h"
#include "datacache/Hashtable.h"
#include "platform/Platform.h"
#include "server/Server.h"
#include "support/TempFolder.h"

namespace ottra::server {
namespace {

using platform::eHttpMethod;
using platform::HttpReply;
using testing::ElementsAre;

// The archive holds a configuration and level 1 only, under version 7, so any other level number
// is unknown until a test writes it.
class ServerTest : public testing::Test {
protected:
    ServerTest() {
        const std::vector<ZipArchive::File> files = {{"conf.json", ToBytes("{}")},
                                                     {"1.json", ToBytes(R"({"from":"archive"})")}};
        _archive = datacache::EncryptArchive({7, ZipArchive::Pack(files)}, CheatsDefine::DATA_CACHE_MANAGER_KEY());
        // The archive has to be in the state folder before Start, so that the server has it from
        // its first request on.
        EXPECT_TRUE(_stateFiles.Write(datacache::ARCHIVE_DATA_FILE_NAME, _archive));
        Start();
    }

    void Start() {
        // On a second call emplace destroys the running server before it builds the new one, so
        // this is a true restart over the same state folder.
        _server.emplace(ServerOptions{_state.Path()});
        _platform.deployment.Load(_server->SettingsFile());
    }

    HttpReply Send(platform::HttpRequest request) {
        const auto call = _platform.http.Send(std::move(request));
        // Send returns before the reply is there, and polling here moves the call on until it is
        // done. The loop has no time limit of its own.
        while (!call->isDone) {
            _platform.http.Poll(0.1);
        }
        return call->reply;
    }

    HttpReply Get(const std::string& url) { return Send({.url = url}); }
    HttpReply Post(const std::string& url, std::string_view body, platform::HttpHeaders headers = {}) {
        return Send({eHttpMethod::POST, url, std::move(headers), ToBytes(body)});
    }

    platform::Platform _platform;
    test::TempFolder _state;
    platform::FileStore _stateFiles{_state.Path()};
    Bytes _archive;
    // Declared last, so the server is destroyed first, while its state folder still exists.
    std::optional<Server> _server;
};

TEST_F(ServerTest, WrittenLevelsCoverTheArchivesAndOutliveARestart) {
    const auto load = [this](const char* request) {
        return Post(CheatsDefine::EXTERNAL_LOAD_LEVELS_PATH(), request).Text();
    };
    EXPECT_EQ(load(R"({"level":1})"), R"({"load_status":"ok","lvl":{"from":"archive"}})");
    EXPECT_EQ(load(R"({"level":2})"), R"({"load_status":"not_found"})");
    EXPECT_EQ(Post(CheatsDefine::EXTERNAL_WRITE_LEVELS_PATH(), R"({"level":1,"data":{"from":"editor"}})").Text(),
              R"({"state":"ok"})");
    // The edited level must now come from what was stored, since the archive still holds the old
    // one.
    Start();
    EXPECT_EQ(load(R"({"level":1})"), R"({"load_status":"ok","lvl":{"from":"editor"}})");
    EXPECT_EQ(Get(CheatsDefine::EXTERNAL_CONFIG_PATH()).Text(), "{}");
}

TEST_F(ServerTest, OffersTheArchiveWithItsHashTable) {
    const std::string folder = CheatsDefine::DATA_CACHE_MANAGER_DATA_URL();
    const auto table = datacache::Hashtable::Parse(Get(folder + "_archivedata_hash.conf").Text()).value();
    EXPECT_EQ(table.GetVersion("_archivedata.bytes"), 7);
    // The hash covers the archive as it is sent, still encrypted.
    EXPECT_TRUE(table.TestHash("_archivedata.bytes", Md5(_archive)));
    EXPECT_EQ(Get(folder + "_archivedata.bytes").body, _archive);
    // The download address does not open the whole state folder: a name such as state.db is not
    // found.
    EXPECT_EQ(Get(folder + "state.db").status, 404);
}

TEST_F(ServerTest, KeepsSignedAnalyticsAndAbCallsInOrder) {
    const std::string url = CheatsDefine::KV_ANALYTICS_SERVER_URL() + "?method=write_events";
    const Bytes body = Zip::ZipData(AsBytes("{\"n\":1}\n{\"n\":2}\n"));
    // The signature is the MD5 of the zipped body, followed by the private key, hashed once more
    // and put into base64. The inner digest goes in as raw bytes, not as hex.
    const std::string hash = ToBase64(Md5(AsBytes(ToText(Md5(body)) + CheatsDefine::KV_ANALYTICS_HASH_PRIVATE_KEY())));
    const std::string token = CheatsDefine::KV_ANALYTICS_TOKEN();
    // Token and signature are both required: a good token with a bad hash fails, and so does a
    // good hash without a token. The two events found below show that the refused posts recorded
    // nothing.
    EXPECT_EQ(Post(url, AsText(body), {{"token", token}, {"hash", "forged"}}).status, 403);
    EXPECT_EQ(Post(url, AsText(body), {{"hash", hash}}).status, 403);
    EXPECT_EQ(Post(url, AsText(body), {{"token", token}, {"hash", hash}}).status, 200);
    EXPECT_THAT(_server->AnalyticsEvents(), ElementsAre(R"({"n":1})", R"({"n":2})"));

    // The groups are written while the server runs and are answered without a restart.
    ASSERT_TRUE(_stateFiles.WriteText("ab_groups.json", R"({"shop":"B"})"));
    EXPECT_EQ(Get(CheatsDefine::BIFURCA_BASE_URL() + "params?uid=7").Text(), R"({"shop":"B"})");
    Get(CheatsDefine::BIFURCA_BASE_URL() + "funnel?uid=7&event=start");
    EXPECT_THAT(_server->AbCalls(), ElementsAre("params?uid=7", "funnel?uid=7&event=start"));
}

TEST_F(ServerTest, RefusesWrongTokensKeysAndMalformedBodies) {
    const backend::DataSecurity seal(CheatsDefine::NIMBRA_AUTH_AES_KEY(), CheatsDefine::NIMBRA_AUTH_SIG_PPK());
    const std::string login = CheatsDefine::NIMBRA_AUTH_URL();
    const std::string requests = ReplaceAll(login, "user?method=user_auth", "request");
    EXPECT_EQ(Post(login, "{}").status, 403);
    // This body is sealed with the right keys, so it is the game key inside that gets it refused.
    EXPECT_EQ(Post(login, AsText(seal.Encode(AsBytes(R"({"game_key":"another game","udid":"u"})")))).status, 403);
    EXPECT_EQ(Post(CheatsDefine::EXTERNAL_WRITE_LEVELS_PATH(), "[not JSON").status, 400);
    // The first four bytes are a length, lowest byte first. Here it claims far more than the
    // single byte that follows, while the next request claims 1 and carries 1.
    EXPECT_EQ(Send({eHttpMethod::PUT, requests, {}, {0xFF, 0xFF, 0xFF, 0xFF, 1}}).status, 400);
    EXPECT_EQ(Send({eHttpMethod::PUT, requests, {}, {1, 0, 0, 0, 'x'}}).body, Bytes{1});

    // These change only what the client sends, and a read token must not pass for writing. They
    // come last, because the requests above need the proper tokens.
    _platform.deployment.Set("level_write_token", _platform.deployment.Text("level_read_token"));
    _platform.deployment.Set("data_token", "guess");
    EXPECT_EQ(Post(CheatsDefine::EXTERNAL_WRITE_LEVELS_PATH(), R"({"level":1,"data":{}})").status, 403);
    EXPECT_EQ(Get(CheatsDefine::DATA_CACHE_MANAGER_DATA_URL() + "_archivedata.bytes").status, 403);
    // The second server has its own state folder, so the port already in use is what makes it
    // throw.
    EXPECT_THROW(Server({_state.Path() / "second", _server->Port()}), std::runtime_error);
}

}  // namespace
}  // namespace ottra::server
