/*
 * Runs the byte loader and the JSON loader against scripted local servers and checks what reaches
 * the callbacks, the error event and the log. The load and error callbacks made here write to one
 * shared list of outcomes, so a test reads a single text whichever way a load ended. The helpers
 * start a load, run frames until its routine stops, then take that text and leave the list empty
 * for the next load. Tests of overlapping or callback-free loads call the loaders directly
 * instead.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "core/CheatsDefine.h"
#include "net/JsonLoader.h"
#include "net/Loader.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/ScriptedServer.h"

namespace ottra {
namespace {

using test::ScriptedServer;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class LoaderTest : public test::EngineTest {
protected:
    /// The body, or "error: " and the failure's text.
    std::string LoadBytes(const std::string& url, std::optional<float> timeout = std::nullopt) {
        const auto onLoad = [this](const Bytes& body) { _outcomes.push_back(ToText(body)); };
        return Await(_loader.Load(url, std::nullopt, {}, onLoad, OnError(), timeout));
    }

    // The Colour header goes out with every request made here, and the parsed object is written
    // back to text so that results compare as strings.
    std::string LoadJson(const std::string& url, std::optional<Bytes> post = std::nullopt,
                         std::shared_ptr<IDataSecurity> security = nullptr) {
        const auto onLoad = [this](const Json& object) { _outcomes.push_back(WriteJson(object)); };
        return Await(
            _jsonLoader.Load(url, std::move(post), {{"Colour", "teal"}}, onLoad, OnError(), std::move(security)));
    }

    // The prefix keeps a failure from being mistaken for a body with the same text.
    LoaderCore::OnError OnError() {
        return [this](const std::string& text) { _outcomes.push_back("error: " + text); };
    }

    // A load that calls both callbacks, or neither, fails the count here. The exchange empties the
    // list, so the next load is counted from zero again.
    std::string Await(const RoutineHandle& load) {
        EXPECT_TRUE(RunUntil([&] { return !load.IsRunning(); }));
        EXPECT_EQ(_outcomes.size(), 1u);
        return std::exchange(_outcomes, {}).at(0);
    }

    WebRequestLoader& _loader = SceneObject::Create("Loader").AddComponent<WebRequestLoader>();
    WebRequestJsonLoader& _jsonLoader = SceneObject::Create("JsonLoader").AddComponent<WebRequestJsonLoader>();
    std::vector<std::string> _outcomes;
    test::LogCapture _log;
};

TEST_F(LoaderTest, GetsWithoutABodyAndPostsWithOne) {
    // This one scripted reply answers both the GET and the POST.
    const ScriptedServer server({{.body = R"({"a":1})"}});
    // The wait sets the two loaders apart: after the first load the byte loader's last success is
    // under a second old, while the JSON loader, which has loaded nothing yet, stands above two.
    RunSeconds(3);
    EXPECT_EQ(LoadBytes(server.Address()), R"({"a":1})");
    EXPECT_LT(_loader.TimeFromLastSuccessLoading(), 1);
    EXPECT_GT(_jsonLoader.TimeFromLastSuccessLoading(), 2);
    EXPECT_EQ(LoadJson(server.Address(), ToBytes("hello")), R"({"a":1})");

    const auto requests = server.Requests();
    EXPECT_EQ(requests.at(0).method, "GET");
    EXPECT_EQ(requests.at(1).method, "POST");
    EXPECT_EQ(requests.at(1).body, "hello");
    EXPECT_EQ(requests.at(1).headers.at("Colour"), "teal");
}

TEST_F(LoaderTest, EveryKindOfFailureEndsInTheErrorCallback) {
    // The replies are used in this order by the loads that reach the server; the refused one comes
    // first and uses none.
    const ScriptedServer server({
        {.status = 403, .headers = {{"Error", "No entry"}}},
        {.status = 404},
        {.body = "half of this never comes", .manner = ScriptedServer::eManner::CUT_OFF},
        {.body = "[1]"},
        {.manner = ScriptedServer::eManner::SILENT},
    });
    EXPECT_THAT(LoadBytes(ScriptedServer::RefusingAddress()), StartsWith("error: "));
    // The reply's Error header becomes the failure text; the 404 that follows has no such header,
    // so its text has to carry the status.
    EXPECT_EQ(LoadBytes(server.Address()), "error: No entry");
    EXPECT_THAT(LoadBytes(server.Address()), testing::HasSubstr("404"));
    EXPECT_THAT(LoadBytes(server.Address()), StartsWith("error: "));
    // The body [1] is valid JSON, but it is an array and this loader accepts only an object.
    EXPECT_EQ(LoadJson(server.Address()), "error: Incorrect parse json");

    const double start = Time::Now();
    EXPECT_EQ(LoadBytes(server.Address(), 0.5f), "error: TimeOut");
    EXPECT_NEAR(Time::Now() - start, 0.5, 0.05);
    // The flag is down although five byte loads failed here, each with an error callback.
    EXPECT_FALSE(_loader.IsNetworkError());
    EXPECT_FALSE(_platform.http.IsBusy());
}

TEST_F(LoaderTest, LoadsRunSideBySideAndNoFrameWaitsForTheNetwork) {
    const ScriptedServer silent({{.manner = ScriptedServer::eManner::SILENT}});
    const ScriptedServer cutOff({{.body = "half of this never comes", .manner = ScriptedServer::eManner::CUT_OFF}});
    // Only this handle is kept, because its 20 seconds are meant to outlast the other three loads.
    const RoutineHandle patient = _loader.Load(silent.Address(), std::nullopt, {}, nullptr, OnError(), 20.0f);
    _jsonLoader.Load(silent.Address(), std::nullopt, {}, nullptr, OnError());
    _loader.Load(cutOff.Address(), std::nullopt, {}, nullptr, OnError());
    _loader.Load(ScriptedServer::RefusingAddress(), std::nullopt, {}, nullptr, OnError());

    // Frames are measured on the real clock, while Time::Now follows game time, which can run far
    // ahead of it.
    std::chrono::steady_clock::duration longestFrame{};
    const auto timeFrame = [&] {
        const auto start = std::chrono::steady_clock::now();
        RunFrames();
        longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - start);
    };
    // The traffic itself takes real time; then frames may race ahead.
    const double start = Time::Now();
    // Ends once the cut off and the refused load have both failed. The limit of 600 frames turns a
    // lost failure into a failed expectation instead of a hang.
    for (int i = 0; i < 600 && _outcomes.size() < 2; ++i) {
        _platform.http.Poll(FRAME_SECONDS);
        timeFrame();
    }
    EXPECT_LT(Time::Now() - start, 4.5);
    while (patient.IsRunning() && Time::Now() - start < 30) {
        timeFrame();
    }

    EXPECT_NEAR(Time::Now() - start, 20, 0.1);
    ASSERT_EQ(_outcomes.size(), 4u);
    // The first two outcomes are skipped because the network decides their order; the two silent
    // loads must come after them.
    EXPECT_THAT(std::vector(_outcomes.begin() + 2, _outcomes.end()), ElementsAre("error: TimeOut", "error: TimeOut"));
    EXPECT_LT(longestFrame, std::chrono::seconds(1));  // A silent server would hold a blocking frame for seconds.
}

TEST_F(LoaderTest, WithoutAnAddressOrAnErrorCallbackItRaisesTheEventAtOnceAndLogsNothing) {
    int raised = 0;
    _jsonLoader.OnNetworkError().Subscribe(&_log, [&raised] { ++raised; });
    _jsonLoader.Load(CheatsDefine::EXTERNAL_CONFIG_PATH(), std::nullopt, {}, nullptr);
    // No frame has run since Load, so the event was raised inside the call itself.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(_jsonLoader.IsNetworkError());
    EXPECT_THAT(_log.All(), IsEmpty());
}

TEST_F(LoaderTest, TheLogHoldsNoToken) {
    _platform.deployment.Set("level_server", ScriptedServer::RefusingAddress());
    _platform.deployment.Set("data_server", ScriptedServer::RefusingAddress());
    // The added parameter puts the token in the middle of the address: the mask must stop at the
    // ampersand here, and at the slash in the next address.
    LoadJson(CheatsDefine::EXTERNAL_WRITE_LEVELS_PATH() + "&more=1");
    LoadBytes(CheatsDefine::DATA_CACHE_MANAGER_DATA_URL() + "file");
    EXPECT_THAT(_log.Warnings(),
                ElementsAre(StartsWith("JsonLoader [http://127.0.0.1:1/write/?method=write_lvl&token=***&more=1]: "),
                            StartsWith("Loader [http://127.0.0.1:1/ot/conf_android_1.4.5_***/file]: ")));
}

TEST_F(LoaderTest, SealedBodiesAreOpenedButNeverLogged) {
    // Reversing is its own inverse, so Decode can reuse Encode: abc is sent as cba, and a reply of
    // }{ opens to {}.
    struct Reversal : IDataSecurity {
        Bytes Encode(ByteView payload) const override { return {payload.rbegin(), payload.rend()}; }
        std::optional<Bytes> Decode(ByteView body) const override { return Encode(body); }
    };
    const ScriptedServer server({{.body = "}{"}, {.body = "terces"}});
    EXPECT_EQ(LoadJson(server.Address(), ToBytes("abc"), std::make_shared<Reversal>()), "{}");
    EXPECT_EQ(server.Requests().at(0).body, "cba");
    LoadJson(server.Address(), ToBytes("abc"), std::make_shared<Reversal>());
    // The second reply opens to a word that is not JSON. The single log line must end with the
    // failure text, so neither form of the body may follow it.
    EXPECT_THAT(_log.All(), ElementsAre(EndsWith("Incorrect parse json")));
}

}  // namespace
}  // namespace ottra
