/*
 * Runs the friends manager against a local server, a scripted server and a scripted page, and
 * checks whom it lists and when it reports a change. Friends binds the services, counts updates
 * and starts the manager. A test then runs the game loop until that count moves, because the
 * answers arrive while the loop runs. Bindings are shared by the process, so each Friends must be
 * gone before the next one is built.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/Installation.h"
#include "backend/ScriptedBackend.h"
#include "engine/Time.h"
#include "profile/ProfileManager.h"
#include "profile/managers/GameProgressManager.h"
#include "server/Server.h"
#include "social/ScriptedPage.h"
#include "social/friends/FriendsManager.h"
#include "social/host/FBFake.h"
#include "support/TempFolder.h"
#include "support/TestConf.h"

namespace ottra::friends {
namespace {

using testing::ElementsAre;

/// Starts the manager over the stand-in network, whose 13 friends play, and counts the list's updates. The player's
/// progress is bound where the manager looks for it.
struct Friends {
    explicit Friends(backend::Installation& game) : Friends(std::make_shared<social::FBFake>(), &game.requests) {}
    // The profile is loaded before it is bound, and the subscription comes before Init so that an
    // update sent during Init is counted too. The requests may be null, as in the page test below.
    Friends(std::shared_ptr<social::ISocial> social, Ref<backend::IGameRequests> requests) {
        profiles->Load();
        DI::Bind<conf::IConf>(conf);
        DI::Bind<profile::IProfile>(profiles->LocalProfile());
        DI::Bind(profiles);
        DI::Bind<profile::IGameProgressManager>(progress);
        manager->OnUpdateFriends().Subscribe(manager.Get(), [this] { ++updates; });
        manager->Init(std::move(social), std::move(requests));
    }
    // Clears the shared bindings, or the next test would find this one's profile and progress.
    ~Friends() { DI::UnBindAll(); }

    std::shared_ptr<conf::Conf> conf = test::MakeConf();
    // Built from conf, so conf has to stay declared above it.
    std::shared_ptr<profile::ProfileManager> profiles = std::make_shared<profile::ProfileManager>(conf);
    std::shared_ptr<profile::GameProgressManager> progress = std::make_shared<profile::GameProgressManager>();
    Ref<FriendsManagerSocial> manager = &SceneObject::Create("Friends").AddComponent<FriendsManagerSocial>();
    int updates = 0;
};

/// The server's settings as another device would have them, so that it logs in as another user.
std::filesystem::path OnAnotherDevice(const std::filesystem::path& settingsFile, const test::TempFolder& folder) {
    std::ifstream in(settingsFile);
    Json settings = Json::parse(in);
    // Only the device id changes. The other settings are carried over, so both installations start
    // from the same server's settings.
    settings["device_id"] = "a friend's phone";
    const auto path = folder.Path() / "friend.json";
    // The unnamed stream closes at the end of this statement, so the file is complete when its
    // path is returned.
    std::ofstream(path) << settings.dump();
    return path;
}

TEST(FriendsManagerTest, OnlyFriendsThatTheBackendKnowsAreListedWithTheirLevels) {
    test::TempFolder state;
    server::Server server({.stateFolder = state.Path()});
    {
        backend::Installation friendsGame(OnAnotherDevice(server.SettingsFile(), state));
        bool isWritten = false;
        friendsGame.requests.WriteSocialId({backend::eSocialType::OK, "test_friend_03"}, nullptr);
        // The social id is sent without a callback, so the wait hangs on the progress that is
        // written after it.
        friendsGame.requests.WriteProgress({12}, [&](const auto&) { isWritten = true; });
        ASSERT_TRUE(friendsGame.RunUntil([&] { return isWritten; }));
    }
    backend::Installation game(server.SettingsFile());
    Friends friends(game);
    EXPECT_TRUE(friends.manager->Friends().empty());
    ASSERT_TRUE(game.RunUntil([&] { return friends.updates > 0; }));
    const UserList listed = friends.manager->Friends();
    // Of the 13 friends in the social list only test_friend_03 has written its id to the backend,
    // so one is left.
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0]->SocialId(), "test_friend_03");
    EXPECT_EQ(listed[0]->FirstName(), "C");
    EXPECT_EQ(listed[0]->Level(), 12);
    EXPECT_NE(listed[0]->UserId(), 0u);
    EXPECT_EQ(listed[0]->AvatarUrl(), "test_picture");  // No small picture came for it.
    EXPECT_EQ(friends.updates, 1);

    // Opening a level publishes it, and the friends' levels are looked up again.
    {
        // The inner block ends the transaction before the player's level is read. One completed
        // level puts the player on level 2.
        auto transaction = friends.profiles->CreateSaveTransaction(false);
        const auto won = friends.progress->GetWritable(transaction);
        won.CompleteCurrentLevel(3);
        won.MoveCurrentLevelToCompleted();
    }
    EXPECT_EQ(friends.manager->Me().Level(), 2);
    ASSERT_TRUE(game.RunUntil([&] { return friends.updates == 2; }));
    EXPECT_EQ(friends.manager->Friends()[0]->Level(), 12);
}

TEST(FriendsManagerTest, AReplyOfTheWrongKindStillFinishesTheFriendsLoad) {
    std::atomic<int> asked = 0;
    test::ScriptedServer backendServer([&](const test::ScriptedServer::Request&) {
        ++asked;
        // Whatever is asked, the reply is a success that carries a bool, so a request for levels
        // gets data it cannot use.
        return backend::scripted::Success(backend::BoolResult{true});
    });
    backend::Installation game({}, std::make_shared<backend::scripted::Login>(backendServer.Address()));
    Friends friends(game);
    ASSERT_TRUE(game.RunUntil([&] { return friends.updates > 0; }));
    EXPECT_TRUE(friends.manager->Friends().empty());
    // Shows that the empty list came after asking the backend, not from a load that ended before
    // it.
    EXPECT_GT(asked.load(), 0);
}

class FriendsOnAPageTest : public test::EngineTest {};

TEST_F(FriendsOnAPageTest, AFailingPageIsAskedAgainAfterOneAndThenTwoSeconds) {
    social::test::ConnectedPage connected;
    Friends friends(connected.social, nullptr);
    std::vector<double> asked;
    // Each question is answered as soon as the loop sees it, so the gaps between the noted times
    // are the pauses before asking again: 0, 1 and 3 seconds from the start.
    const auto answerIds = [&](const std::string& answer) {
        asked.push_back(Time::Now());
        connected.page->Answer("OKFlashBridge_GetFriendsInGameIds", answer);
    };
    answerIds("<html>");
    // Answer fails the test when no call is waiting, so the repeated question has to arrive first.
    ASSERT_TRUE(RunUntil([&] { return connected.page->calls.size() == 2; }));
    answerIds("<html>");
    ASSERT_TRUE(RunUntil([&] { return connected.page->calls.size() == 3; }));
    answerIds(R"({"uids":[]})");  // Nobody plays: the small pictures come next.
    ASSERT_TRUE(RunUntil([&] { return connected.page->calls.size() == 4; }));
    // Answered directly and not through answerIds, which keeps the noted times at the three that
    // are compared.
    connected.page->Answer("OKFlashBridge_GetFriendsInGameIds", R"({"uids":[]})");
    ASSERT_TRUE(RunUntil([&] { return friends.updates == 1; }));
    ASSERT_EQ(asked.size(), 3);
    EXPECT_NEAR(asked[1] - asked[0], 1, 0.05);
    EXPECT_NEAR(asked[2] - asked[1], 2, 0.05);
    EXPECT_TRUE(friends.manager->Friends().empty());
}

TEST(FriendsManagerTest, AwayFromASocialPageThePlayerIsAloneAtLevelOneWithoutAPicture) {
    const FriendsManagerFake fake;
    EXPECT_TRUE(fake.Friends().empty());
    EXPECT_EQ(fake.Me().Level(), 1);
    EXPECT_EQ(fake.Me().AvatarUrl(), "");
    EXPECT_FALSE(fake.OnUpdateFriends().HasSubscribers());
}

}  // namespace
}  // namespace ottra::friends
