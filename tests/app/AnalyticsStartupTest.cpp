/*
 * Starts the game through its real loading scene against servers running in the test and checks
 * which analytics events arrive there. Events go from the workers through the client to the
 * server, whose list the helpers parse afresh at each poll. That list only grows during a test, so
 * counts cover every run of the game in it. Another fixture leaves out the server address and
 * checks that nothing is sent or stored.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsSystem.h"
#include "analytics/client/KVAnalytics.h"
#include "app/Components.h"
#include "core/DI.h"
#include "core/loading/Loading.h"
#include "server/Server.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/InputLock.h"

namespace ottra {
namespace {

using testing::Contains;

/// The servers, up before the game that they are given to.
struct WithServer {
    test::TempFolder state;
    // Declared after the folder, since it is built from the folder's path and must be destroyed
    // before it.
    std::optional<server::Server> server{server::ServerOptions{state.Path()}};
};

/// The real loading scene, pointed at the servers or at none, with stand-ins for the scenes that it leads to.
class AnalyticsStartupTest : public WithServer, public test::EngineTest {
protected:
    // WithServer is the first base, so the server already runs when its settings file is passed to
    // the engine here.
    explicit AnalyticsStartupTest(bool isOnline = true)
        : EngineTest(app::RegisterComponents, {.settingsFile = isOnline ? server->SettingsFile() : ""}) {
        ProvideScene("Game", R"(<scene><object name="Table"><CameraFadeOut/></object></scene>)");
        ProvideScene("Map", R"(<scene><object name="MapRoot"><CameraFadeOut/></object></scene>)");
    }
    ~AnalyticsStartupTest() override { DI::UnBindAll(); }

    [[nodiscard]] bool RunUntilPlaying() {
        // Both conditions are needed: the Game scene can be active while the interface is still
        // locked.
        return RunUntil([this] { return _engine.Scenes().Active().Name() == "Game" && InputLock::IsGuiEnabled(); });
    }
    std::vector<Json> Arrived(const std::string& name) const {
        std::vector<Json> events;
        for (const std::string& line : server->AnalyticsEvents()) {
            Json event = Json::parse(line);
            if (event.at("event_name") == name) {
                events.push_back(std::move(event));
            }
        }
        return events;
    }
    [[nodiscard]] bool RunUntilArrived(const std::string& name, std::size_t count = 1) {
        return RunUntil([&] { return Arrived(name).size() >= count; });
    }
};

TEST_F(AnalyticsStartupTest, TheFirstLevelsStartReachesTheServerWithThePlayersState) {
    _engine.Scenes().Load("Loading");
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(RunUntilArrived("action_start"));
    const Json start = Arrived("action_start").front().at("event_value");
    EXPECT_EQ(start.at("lvl_num"), 1);
    EXPECT_EQ(start.at("action_cost"), 0);
    EXPECT_EQ(start.at("level"), 1);
    EXPECT_EQ(start.at("session"), 1);
    EXPECT_EQ(start.at("ab_tests"), "NONE");
    EXPECT_GT(start.at("config_version"), 0) << "the archive is open before the analytics start";
    EXPECT_TRUE(start.contains("global_metacoins"));
    EXPECT_EQ(Arrived("install").size(), 1u);
    EXPECT_EQ(Arrived("config_version").size(), 1u);

    Send(platform::FocusChanged{false});
    Send(platform::FocusChanged{true});
    // The loss was sent before the gain, so once the gain has arrived the loss is expected there
    // too.
    ASSERT_TRUE(RunUntilArrived("got_focus"));
    EXPECT_EQ(Arrived("lost_focus").size(), 1u);
}

TEST_F(AnalyticsStartupTest, ARestartRebuildsTheAnalyticsButKeepsTheClientAndItsSession) {
    _engine.Scenes().Load("Loading");
    ASSERT_TRUE(RunUntilPlaying());
    const Ref<analytics::AnalyticsSystem> first = analytics::AnalyticsSystem::Inst();
    const Ref<kvanalytics::KVAnalytics> client = kvanalytics::KVAnalytics::Inst();

    Loading::ReloadGame();
    // Lets the reload begin. The old Game scene could otherwise satisfy RunUntilPlaying at once.
    RunFrames(2);
    ASSERT_TRUE(RunUntilPlaying());
    // The reference turns false when its object is destroyed, which shows that the system was
    // rebuilt, while the client below is still the same object.
    EXPECT_FALSE(first);
    EXPECT_TRUE(analytics::AnalyticsSystem::Inst());
    EXPECT_EQ(kvanalytics::KVAnalytics::Inst(), client);

    ASSERT_TRUE(RunUntilArrived("action_start", 2));
    // Gives a surplus third start time to arrive before the exact count is checked.
    RunSeconds(3);
    EXPECT_EQ(Arrived("action_start").size(), 2u) << "each level start once, from the workers of its run";
    EXPECT_EQ(Arrived("launch").size(), 1u) << "a restart is no new launch";
    EXPECT_EQ(Arrived("install").size(), 1u);
}

class OfflineStartupTest : public AnalyticsStartupTest {
protected:
    // The server still runs, but the engine gets no settings file for it, so an empty list on the
    // server shows that nothing was sent.
    OfflineStartupTest() : AnalyticsStartupTest(false) {}
};

TEST_F(OfflineStartupTest, WithoutAnAddressNoEventFilePilesUpAndNothingIsSent) {
    const test::LogCapture log;
    _engine.Scenes().Load("Loading");
    ASSERT_TRUE(RunUntilPlaying());
    RunSeconds(5);
    for (const std::string& name : platform::Current().files.List()) {
        EXPECT_FALSE(name.starts_with("log_")) << name;
    }
    EXPECT_THAT(server->AnalyticsEvents(), testing::IsEmpty());
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
    EXPECT_GT(kvanalytics::KVAnalytics::Inst()->EventsCount(), 2) << "the counts go on";
}

}  // namespace
}  // namespace ottra
