/*
 * Runs the analytics client against a real local server and checks what arrives, what stays on
 * disk and what is counted. An event is written to a file whose name starts with log_, uploaded,
 * and its file is removed once the server has it, so tests compare the server's list with the
 * files left. Start and Quit stand for the beginning and end of one run of the game, with stored
 * state carried between them. Session and play time are tested by sending focus changes and
 * skipping the virtual clock.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "analytics/client/DeviceInfo.h"
#include "analytics/client/KVAnalytics.h"
#include "core/CheatsDefine.h"
#include "server/Server.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace ottra::kvanalytics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The analytics server, up before the game that it is given to.
struct WithServer {
    // Declared before the server that uses the folder: members are destroyed in reverse, so the
    // server is gone before its folder is. The optional lets a test stop the server and start
    // another.
    test::TempFolder state;
    std::optional<server::Server> server{server::ServerOptions{state.Path()}};
};

/// The process's analytics client, pointed at a real server on the loopback interface.
class ClientTest : public WithServer, public test::EngineTest {
protected:
    // WithServer is the first base and so is built first, which makes the server's settings file
    // available to EngineTest here.
    ClientTest() : EngineTest({}, {.settingsFile = server->SettingsFile()}) {}

    // Default arguments are evaluated at each call, so the address and key are read when Start
    // runs.
    void Start(const std::string& url = CheatsDefine::KV_ANALYTICS_SERVER_URL(),
               const std::string& key = CheatsDefine::KV_ANALYTICS_HASH_PRIVATE_KEY()) {
        _client = KVAnalytics::Inst();
        _client->Init(CheatsDefine::KV_ANALYTICS_APP_ID(), url, CheatsDefine::KV_ANALYTICS_TOKEN(), key, std::nullopt,
                      [this] { _isStarted = true; });
        // Init must call back before it returns. A failed ASSERT here leaves Start, not the test
        // that called it.
        ASSERT_TRUE(_isStarted) << "the desktop's advertising id answers at once";
    }

    /// Ends this run of the client, as the end of the process would.
    void Quit() {
        // The flag is cleared so that the next Start has to prove its own callback.
        _client->Object().Destroy();
        RunFrames();
        _isStarted = false;
    }

    // The value is passed by address; a default one lives until the call to Log ends.
    void Log(const std::string& name, const Json& value = Json::object()) { _client->LogEvent(name, &value); }

    std::vector<Json> Arrived() const {
        std::vector<Json> events;
        for (const std::string& line : server->AnalyticsEvents()) {
            events.push_back(Json::parse(line));
        }
        return events;
    }
    std::vector<std::string> ArrivedNames() const {
        std::vector<std::string> names;
        for (const Json& event : Arrived()) {
            names.push_back(event.at("event_name"));
        }
        return names;
    }
    // Waits for at least this many events. Surplus ones are caught by the later comparison of
    // names.
    [[nodiscard]] bool RunUntilArrived(std::size_t count) {
        return RunUntil([&] { return server->AnalyticsEvents().size() >= count; });
    }
    // Picks event files by their prefix, so other stored files do not count.
    static std::vector<std::string> EventFiles() {
        std::vector<std::string> files;
        for (const std::string& name : platform::Current().files.List()) {
            if (name.starts_with("log_")) {
                files.push_back(name);
            }
        }
        return files;
    }

    Ref<KVAnalytics> _client;
    bool _isStarted = false;
};

TEST_F(ClientTest, AFreshInstallSendsInstallAndLaunchOnceAndALaterStartOnlyLaunch) {
    Start();
    ASSERT_TRUE(RunUntilArrived(2));
    EXPECT_TRUE(RunUntil([] { return EventFiles().empty(); })) << "each file goes once the server has it";
    EXPECT_THAT(ArrivedNames(), ElementsAre("install", "launch"));

    const std::vector<Json> events = Arrived();
    EXPECT_FALSE(events[0].contains("event_value"));
    // The install event carries no value, while the launch carries the play time so far and the
    // session number.
    EXPECT_EQ(events[1].at("event_value"), Json({{"in_game_time", 0}, {"session", 1}}));
    std::vector<std::string> keys;
    // Collected in the order of the object, so the check covers the order of the keys as well as
    // their names.
    for (const auto& [key, value] : events[1].items()) {
        keys.push_back(key);
    }
    EXPECT_THAT(keys, ElementsAre("install_time", "event_time", "event_name", "event_value", "wifi", "language",
                                  "appsflyer_id", "advertising_id", "device_type", "device_category", "platform",
                                  "os_version", "app_version", "app_id", "bundle_id", "app_name"));
    EXPECT_EQ(events[1].at("install_time"), static_cast<double>(_client->InstallTime().Ticks()));
    EXPECT_EQ(events[1].at("platform"), "android");
    EXPECT_EQ(events[1].at("language"), "English");
    EXPECT_EQ(events[1].at("appsflyer_id"), platform::Current().device.uniqueId);
    EXPECT_EQ(events[1].at("app_id"), CheatsDefine::KV_ANALYTICS_APP_ID());

    // The revenue keys of a purchase's values are copied up, and only those present.
    Log("af_purchase", {{"af_revenue", 4.99}, {"af_currency", "EUR"}});
    ASSERT_TRUE(RunUntilArrived(3));
    const Json purchase = Arrived().back();
    EXPECT_EQ(purchase.at("event_revenue"), 4.99);
    EXPECT_EQ(purchase.at("event_revenue_currency"), "EUR");
    EXPECT_FALSE(purchase.contains("event_revenue_usd"));

    // The second run finds the stored state: it adds a single launch, the fourth event, with the
    // session number raised to 2.
    Quit();
    Start();
    ASSERT_TRUE(RunUntilArrived(4));
    EXPECT_EQ(Arrived().back().at("event_name"), "launch");
    EXPECT_EQ(Arrived().back().at("event_value").at("session"), 2);
}

TEST_F(ClientTest, EventsLoggedWhileTheServerIsDownArriveLaterInOrder) {
    // Read while the server still exists, because its replacement must listen where the client
    // already sends.
    const int port = server->Port();
    server.reset();
    Start();
    Log("first");
    Log("second");
    RunSeconds(5);
    // These are install, launch and the two logged events.
    EXPECT_EQ(EventFiles().size(), 4u) << "one file an event, kept while the server cannot be reached";

    // The same folder and port make this the same server to the client, which can then deliver its
    // waiting files.
    server.emplace(server::ServerOptions{state.Path(), port});
    ASSERT_TRUE(RunUntilArrived(4));
    EXPECT_TRUE(RunUntil([] { return EventFiles().empty(); }));
    EXPECT_THAT(ArrivedNames(), ElementsAre("install", "launch", "first", "second"));
}

TEST_F(ClientTest, AnUploadWhoseAnswerIsLostIsSentAgainAndCountedOnce) {
    Start();
    ASSERT_TRUE(RunUntilArrived(2));
    // The earlier files must be gone first, so that the dropped upload is the one that carries the
    // new event.
    ASSERT_TRUE(RunUntil([] { return EventFiles().empty(); }));
    server->DropNextUpload();
    Log("dropped");
    // The longer limit leaves time for the upload to be tried again. The event must then be listed
    // once, although it was sent twice.
    ASSERT_TRUE(RunUntil([] { return EventFiles().empty(); }, 120));
    EXPECT_THAT(ArrivedNames(), ElementsAre("install", "launch", "dropped"));
    EXPECT_THAT(EventFiles(), IsEmpty());
}

TEST_F(ClientTest, AnUploadSignedWithAnotherKeyIsRefusedAndItsEventsWait) {
    Start(CheatsDefine::KV_ANALYTICS_SERVER_URL(), "AnotherKeyOf32LettersAndDigits00");
    RunSeconds(5);
    EXPECT_THAT(server->AnalyticsEvents(), IsEmpty());
    // Install and launch stay on disk, since a refused upload must not lose them.
    EXPECT_EQ(EventFiles().size(), 2u);
}

TEST_F(ClientTest, AFileWithoutAValidLineGoesAndAnUnreadableOneIsPassedOver) {
    ASSERT_TRUE(platform::Current().files.WriteText("log_0.dat", "unreadable\r\n"));
    ASSERT_TRUE(platform::Current().files.WriteText("log_1.dat", "{\"forged\":1}&bm90IGEgc2lnbmF0dXJlIQ==\r\n"));
    // Reading log_0.dat is made to fail, so its content never matters and the file must stay.
    // log_1.dat can be read but has no valid line, so it is removed without reaching the server.
    platform::Current().files.SetFailureHook([](platform::eFileStep step, std::string_view name) {
        return step == platform::eFileStep::READ && name == "log_0.dat";
    });
    Start();
    ASSERT_TRUE(RunUntilArrived(2));
    EXPECT_TRUE(RunUntil([] { return EventFiles().size() == 1; }));
    EXPECT_THAT(ArrivedNames(), ElementsAre("install", "launch"));
    EXPECT_THAT(EventFiles(), ElementsAre("log_0.dat"));
}

TEST_F(ClientTest, WithoutAnAddressNoFileIsWrittenAndTheCountsGoOn) {
    const test::LogCapture log;
    _client = KVAnalytics::Inst();
    // Logged before Init, this event gives the one warning of the test and is missing from the
    // count of three below.
    Log("too early");
    EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("KVAnalytics.LogEvent: not initialized")));

    Start("");
    Log("played");
    RunSeconds(5);
    EXPECT_THAT(EventFiles(), IsEmpty());
    EXPECT_THAT(server->AnalyticsEvents(), IsEmpty());
    EXPECT_EQ(_client->EventsCount(), 3) << "install, launch and the event";
    EXPECT_EQ(_client->SessionNum(), 1);
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(ClientTest, AnInertClientOnlyCallsBackAndNeitherCountsNorStores) {
    _client = KVAnalytics::Inst();
    // Called before Start, whose own check then shows that Init still calls back on an inert
    // client.
    _client->CreateFakeBehaviour();
    EXPECT_TRUE(_client->IsInit());
    Start();
    Log("played");
    Send(platform::FocusChanged{false});
    // An absence of 600 seconds would begin a new session on a working client, so the zero counts
    // below show that nothing is tracked.
    _platform.virtualClock->Skip(600);
    Send(platform::FocusChanged{true});
    RunSeconds(12);
    EXPECT_THAT(EventFiles(), IsEmpty());
    EXPECT_THAT(server->AnalyticsEvents(), IsEmpty());
    EXPECT_EQ(_client->EventsCount(), 0);
    EXPECT_EQ(_client->SessionNum(), 0);
    EXPECT_EQ(_client->TotalInGameTimeSec(), 0);
    EXPECT_FALSE(platform::Current().settings.HasKey(KVAnalytics::IN_GAME_TIME_KEY));
}

TEST_F(ClientTest, AnAbsenceOfFiveMinutesBeginsASessionAndAShorterOneDoesNot) {
    Start("");
    // The limit itself counts: 299 seconds away keep session 1, and 300 begin session 2. Both
    // passes use the same client, so its totals add up.
    for (const auto& [seconds, sessions] : {std::pair(299.0, 1), std::pair(300.0, 2)}) {
        RunSeconds(12);
        Send(platform::FocusChanged{false});
        _platform.virtualClock->Skip(seconds);
        Send(platform::FocusChanged{true});
        EXPECT_EQ(_client->SessionNum(), sessions) << seconds;
        // The session time is zero right after a new session begins and must not be zero when the
        // old one goes on.
        EXPECT_EQ(_client->SessionTimeSec() == 0, sessions == 2) << seconds;
    }
    EXPECT_EQ(_client->EventsCount(), 3) << "install, launch and a second launch";
    // Two passes of 12 seconds in play make 24; the 599 seconds away are left out.
    EXPECT_EQ(_client->TotalInGameTimeSec(), 24) << "play time, without the time away";
    // The stored value may lag a little behind the running total, hence the lower bound.
    EXPECT_GE(platform::Current().settings.GetInt(KVAnalytics::IN_GAME_TIME_KEY), 20);
}

TEST(DeviceInfo, ATabletIsWideAndLarge) {
    // The size is the diagonal in pixels over the dpi: 2048 by 1536 gives 2560, and 2560 / 264 is
    // about 9.7 inches. The last case is about 44.7 inches, but its ratio of 2 makes it a phone.
    const std::tuple<Vec2, float, DeviceInfo::eDeviceType> cases[] = {
        {{2048, 1536}, 264, DeviceInfo::eDeviceType::TABLET},  // 9.7 inches
        {{1920, 1080}, 400, DeviceInfo::eDeviceType::PHONE},   // 5.5 inches
        {{4000, 2000}, 100, DeviceInfo::eDeviceType::PHONE},   // Twice as long as wide, however large.
    };
    for (const auto& [pixels, dpi, type] : cases) {
        EXPECT_EQ(DeviceInfo::GetDeviceType(pixels, dpi), type) << pixels.x << "x" << pixels.y;
    }
}

}  // namespace
}  // namespace ottra::kvanalytics
