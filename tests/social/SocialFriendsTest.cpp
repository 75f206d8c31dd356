/*
 * Checks the cache of friends, the pickers that draw from it, their random generator and the
 * start-up sequence that fills it. The tests play the page: they answer its calls in the order in
 * which the load makes them, and a missing call fails the test in Answer. One load is a fixed
 * chain of requests, which AnswerLoad walks through. Callbacks put short texts into a list, so
 * their order is checked along with their content.
 */
#include <gmock/gmock.h>

#include "app/Components.h"
#include "social/ScriptedPage.h"
#include "social/friends/SocialCycleFriendsSelection.h"
#include "social/friends/SocialFriends.h"
#include "social/friends/SocialInitializer.h"
#include "social/host/FBFake.h"
#include "support/EngineTest.h"

namespace ottra::social {
namespace {

using test::ConnectedPage;
using testing::ElementsAre;

std::vector<std::string> IdsOf(const FriendList& friends) {
    std::vector<std::string> ids;
    for (const auto& info : friends) {
        ids.push_back(info->GetId());
    }
    return ids;
}

std::string Details(const std::vector<std::string>& ids) {
    Json details = Json::array();
    for (const std::string& id : ids) {
        // One record serves both the request for details and the one for small pictures, so the
        // same helper answers either.
        details.push_back({{"uid", id}, {"first_name", "F" + id}, {"pic50x50", "http://pictures/" + id}});
    }
    return WriteJson(details);
}

class SocialFriendsTest : public ottra::test::EngineTest {
protected:
    SocialFriendsTest() : EngineTest(app::RegisterComponents) {}

    /// Plays the page's part in one load of the friends cache.
    void AnswerLoad(const std::vector<std::string>& inGame, const std::vector<std::string>& notInGame) {
        // The order below is the order of the load: each answer brings out the next call. An empty
        // list of ids brings no call for details, so answering one would fail the test.
        ScriptedPage& page = *_connected.page;
        page.Answer("OKFlashBridge_GetFriendsInGameIds", WriteJson(Json{{"uids", inGame}}));
        if (!inGame.empty()) {
            page.Answer("OKFlashBridge_GetFriendsInGame", Details(inGame));
        }
        // The small pictures are a request of their own and ask for the ids a second time.
        page.Answer("OKFlashBridge_GetFriendsInGameIds", WriteJson(Json{{"uids", inGame}}));
        if (!inGame.empty()) {
            page.Answer("OKFlashBridge_GetFriendsInGameSmallAvatars", Details(inGame));
        }
        // These ids come as a bare array, not inside an object with "uids". Their details use the
        // same page function as those of friends in the game.
        page.Answer("OKFlashBridge_GetFriendsNotInGameIds", WriteJson(notInGame));
        if (!notInGame.empty()) {
            page.Answer("OKFlashBridge_GetFriendsInGame", Details(notInGame));
        }
    }

    ConnectedPage _connected;
    using ScriptedPage = test::ScriptedPage;
};

TEST_F(SocialFriendsTest, CallersDuringALoadShareItAndLaterOnesAreAnsweredFromTheCache) {
    SocialFriends friends(_connected.social);
    std::vector<std::string> answers;
    friends.GetFriendsInGame([&](const FriendList& list, bool isLoaded) {
        answers.push_back(fmt::format("in game {} {}", list.size(), isLoaded));
    });
    // The load is already running here, so this call and the next one join it.
    friends.LoadFriendsIfHavePermission([&] { answers.emplace_back("loaded"); });
    friends.GetFriendsNotInGame([&](const FriendList& list, bool isLoaded) {
        answers.push_back(fmt::format("not in game {} {}", list.size(), isLoaded));
    });
    AnswerLoad({"1", "2"}, {"3", "4", "5"});
    // The plain load callback runs first although it was passed second. The two list callbacks
    // follow in the order they were asked.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("loaded", "in game 2 true", "not in game 3 true"));
    EXPECT_EQ(std::ranges::count(_connected.page->Functions(), "OKFlashBridge_GetFriendsNotInGameIds"), 1);
    EXPECT_EQ(friends.GetInGameFriendSmallUrl("2"), "http://pictures/2");
    EXPECT_EQ(friends.GetInGameFriend("1")->GetFirstName(), "F1");
    // Friend 3 was loaded, but as one who does not play, so this lookup finds nobody.
    EXPECT_EQ(friends.GetInGameFriend("3"), nullptr);

    const std::size_t calls = _connected.page->calls.size();
    friends.GetFriendsNotInGame([&](const FriendList& list, bool isLoaded) {
        answers.push_back(fmt::format("not in game {} {}", list.size(), isLoaded));
    });
    // Answered before the call returned, and the unchanged count of page calls shows that the
    // cache was enough.
    EXPECT_THAT(answers, ElementsAre("not in game 3 true"));
    EXPECT_EQ(_connected.page->calls.size(), calls);
}

TEST_F(SocialFriendsTest, AFailedLoadAnswersWithWhatItHadAndTheNextCallLoadsAgain) {
    SocialFriends friends(_connected.social);
    std::vector<std::string> answers;
    const auto ask = [&] {
        friends.GetFriendsInGame([&](const FriendList& list, bool isLoaded) {
            answers.push_back(fmt::format("in game {} {}", list.size(), isLoaded));
        });
    };
    ask();
    _connected.page->Answer("OKFlashBridge_GetFriendsInGameIds", R"({"uids":["1"]})");
    _connected.page->Answer("OKFlashBridge_GetFriendsInGame", Details({"1"}));
    _connected.page->Answer("OKFlashBridge_GetFriendsInGameIds", "<html>");  // The small pictures fail.
    // The details of friend 1 had arrived before the failure, so the list has one entry while the
    // flag says that the load did not finish.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("in game 1 false"));

    ask();
    // The second load succeeds with nobody in it, and its empty list takes the place of the friend
    // kept from the failed one.
    AnswerLoad({}, {});
    EXPECT_THAT(answers, ElementsAre("in game 0 true"));
}

TEST_F(SocialFriendsTest, TheStubAnswersEverythingAtOnceWithItsMadeUpPeople) {
    SocialFriends friends(std::make_shared<FBFake>());
    bool isDone = false;
    friends.LoadFriendsIfHavePermission([&] { isDone = true; });
    ASSERT_TRUE(isDone);
    const FriendList& inGame = friends.GetFriendsInGame_fromCash();
    ASSERT_EQ(inGame.size(), 13);
    for (const auto& info : inGame) {
        EXPECT_THAT(info->GetFirstName(), testing::MatchesRegex("[A-Z]"));
    }
    const FriendList& notInGame = friends.GetFriendsNotInGame_fromCash();
    ASSERT_EQ(notInGame.size(), 1000);
    EXPECT_EQ(notInGame.back()->GetId(), "999");
    EXPECT_EQ(notInGame.back()->GetFirstName(), "fname999");
}

TEST_F(SocialFriendsTest, FriendsInTurnWalkTheListFromTheStoredPlaceAndWrap) {
    // The pickers are static and read the shared SocialFriends, so that one is filled here and not
    // a local object.
    SocialFriends::GetInst().LoadFriendsIfHavePermission([] {});
    AnswerLoad({}, {"a", "b", "c", "d", "e"});
    _platform.settings.SetInt(SocialCycleFriendsSelection::DISPLACEMENT_KEY, 7);
    // Place 7 in a list of five is 7 - 5 = 2, the friend "c". Three steps on is 5, which wraps, so
    // the stored place becomes 0.
    EXPECT_THAT(IdsOf(SocialCycleFriendsSelection::GetFriends_cycle(3)), ElementsAre("c", "d", "e"));
    EXPECT_EQ(SocialCycleFriendsSelection::GetFriendsDisplacement_profile(), 0);
    EXPECT_TRUE(SocialCycleFriendsSelection::GetFriends_cycle(0).empty());
    EXPECT_EQ(SocialCycleFriendsSelection::GetFriendsDisplacement_profile(), 0);

    const FriendList picked = SocialCycleFriendsSelection::GetFriends_random(9);
    // More are asked for than exist, and the order is random, so the ids are sorted before they
    // are compared.
    std::vector<std::string> ids = IdsOf(picked);
    std::ranges::sort(ids);
    EXPECT_THAT(ids, ElementsAre("a", "b", "c", "d", "e"));  // Each once.
}

TEST_F(SocialFriendsTest, TheGeneratorMatchesAWorkedExample) {
    QMSimpleRandom random;
    // Of 73938 only the part above 65536, which is 8402, survives the multiplication modulo 2^32:
    // 8402 * 65536 + 18000 = 550651472.
    random.SetSeed(1, 2);
    // w = 18000 * 1 = 18000, z = 36969 * 2 = 73938; 18000 + 73938 * 65536 taken modulo 2^32.
    EXPECT_EQ(random.GetUint(), 550651472u);
    EXPECT_EQ(random.GetU(), 18000u);
    EXPECT_EQ(random.GetV(), 73938u);
    EXPECT_EQ(random.GetUint_max(0), 0u);
    // A range of 0 returned 0 without taking a step, so the state is as it was.
    EXPECT_EQ(random.GetU(), 18000u);

    QMSimpleRandom unseeded;
    unseeded.SetSeed(0, 0);  // Zeros leave the built-in seeds.
    EXPECT_EQ(unseeded.GetUint(), 820856226u);
}

TEST_F(SocialFriendsTest, TheStartUpAsksAgainAfterAPauseUntilThePageAnswers) {
    Build("<object><SocialInitializer/></object>");
    const Ref<SocialInitializer> initializer = SocialInitializer::GetInst();
    ASSERT_TRUE(initializer);
    ScriptedPage& page = *_connected.page;
    page.Answer("OKFlashBridge_TryToInit", "false");
    RunSeconds(0.2f);
    EXPECT_EQ(std::ranges::count(page.Functions(), "OKFlashBridge_TryToInit"), 1);
    // At 0.2 seconds there was still one call, and by 0.4 the second must be there, or the next
    // Answer fails.
    RunSeconds(0.2f);
    page.Answer("OKFlashBridge_TryToInit", "true");
    RunFrames(2);
    // Text that is not JSON counts as a failed answer, so the player's details are asked for again
    // after a pause.
    page.Answer("OKFlashBridge_GetMyInfo", "busy");
    RunSeconds(0.4f);
    page.Answer("OKFlashBridge_GetMyInfo", R"({"uid":"77","first_name":"Ada"})");
    RunFrames(2);
    page.Answer("OKFlashBridge_GetMyInfoSmallAvatar", R"({"pic50x50":"http://pictures/me"})");
    RunFrames(2);
    // The player's details and picture are known by now, but the start-up also waits for the
    // friends load.
    EXPECT_FALSE(initializer->IsInitComplete());
    AnswerLoad({}, {});
    RunFrames(2);
    EXPECT_TRUE(initializer->IsInitComplete());
    EXPECT_EQ(initializer->GetMyInfo()->GetPictureSmall(), "http://pictures/me");
}

}  // namespace
}  // namespace ottra::social
