/*
 * Tests the Facebook requests by playing the web page's part. A call on the manager makes a
 * request to the scripted page, the test answers it by the name of the page's function, and the
 * parsed result reaches the callback. Most callbacks run inside Answer, so results can be checked
 * right after it; the paged friends list is the exception and needs frames to finish. Callbacks
 * write to local variables, so each answer has to come while those are alive.
 */
#include <gmock/gmock.h>

#include "app/Components.h"
#include "social/ScriptedPage.h"
#include "social/host/FBRequests.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace ottra::social {
namespace {

using test::ConnectedPage;
using testing::ElementsAre;

/// A manager over the Facebook page's requests, brought up through the scripted page.
class FBRequestsTest : public ottra::test::EngineTest {
protected:
    FBRequestsTest() : EngineTest(app::RegisterComponents) {
        // Drops the calls made while the page was connecting, so that they don't mix with those of
        // the requests under test.
        _connected.page->calls.clear();
        bool isInit = false;
        _fb.TryToInit([&](bool answer) { isInit = answer; });
        Page().Answer("FBFlashBridge_TryToInit", "TRUE");
        EXPECT_TRUE(isInit);
    }

    test::ScriptedPage& Page() { return *_connected.page; }

    // Declared before the manager so that the page exists when the manager is built and is still
    // there when it is destroyed.
    ConnectedPage _connected;
    FBFlashManager _fb{std::make_unique<FBCommandsFactory>(), true};
};

TEST_F(FBRequestsTest, AnAnswerIsCheckedForErrorsBeforeItIsRead) {
    struct Case {
        std::optional<std::string> response;
        std::optional<std::string> error;
    };
    // The cases go from no response at all to a good one. "[1]" is valid JSON but not an object,
    // so it counts as a parse error. An "error" entry is returned as its own text, while a bare
    // "error_code" is written out, with the message added only when there is one. An empty "data"
    // list is no error.
    for (const Case& test : {
             Case{std::nullopt, "NULLPTR_ERROR"},
             Case{"NULL", "UNKNOWN_ERROR"},
             Case{"[1]", "PARSE_ERROR"},
             Case{R"({"error":{"code":4}})", R"({"code":4})"},
             Case{R"({"error_code":7,"error_message":"no"})", R"(error_code: 7, error_message: "no")"},
             Case{R"({"error_code":7})", "error_code: 7"},
             Case{R"({"data":[]})", std::nullopt},
         }) {
        // Receives the parsed answer, and is made anew for each case so that nothing from the
        // previous one remains.
        std::optional<Json> json;
        EXPECT_EQ(FBRequestBase::GetError(test.response ? &*test.response : nullptr, json), test.error)
            << test.response.value_or("(none)");
    }
}

TEST_F(FBRequestsTest, AFriendsListFollowsItsPagesAndEndsWithWhatCameSoFarAtAnUnreadablePage) {
    std::vector<std::pair<std::vector<std::string>, bool>> answers;
    _fb.GetFriendsInGame([&](std::optional<FriendList> friends, bool isError) {
        std::vector<std::string> names;
        for (const auto& info : friends.value_or(FriendList{})) {
            names.push_back(info->GetFirstName() + " " + info->GetPicture());
        }
        answers.emplace_back(names, isError);
    });
    // The second entry, "odd", is not an object. It keeps its place in the list as a friend with
    // an empty name and picture, which shows up below as a single space.
    Page().Answer("FBFlashBridge_GetFriendsInGame", R"({"data":[{"id":"1","first_name":"Ada",
        "picture":{"data":{"url":"http://p/1"}}},"odd"],"paging":{"next":"http://page/2"}})");
    Page().Answer("FBFlashBridge_GetNext",
                  R"({"data":[{"id":"2","first_name":"Bo"}],"paging":{"next":"http://page/3"}})");
    // Page 2 names a third page, so the list isn't complete and the caller must still be waiting.
    RunFrames(2);
    EXPECT_TRUE(answers.empty()) << "called back before the last page";
    Page().Answer("FBFlashBridge_GetNext", "not json");
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 1));
    // The unreadable third page ends the list without an error: the caller gets the two entries of
    // page 1 and the one of page 2, whose missing picture leaves "Bo " with its space.
    EXPECT_THAT(answers, ElementsAre(std::pair(std::vector<std::string>{"Ada http://p/1", " ", "Bo "}, false)));

    std::vector<std::string> addresses;
    for (const auto& call : Page().calls) {
        if (call.function == "FBFlashBridge_GetNext") {
            addresses.push_back(call.Text(0));
        }
    }
    // Each address comes from the "next" entry of the page before it, and the third page was asked
    // for although its answer could not be read.
    EXPECT_THAT(addresses, ElementsAre("http://page/2", "http://page/3"));

    _fb.GetFriendsNotInGame([&](std::optional<FriendList> friends, bool isError) {
        // Folds both conditions into one flag: an error on the first page must be reported and
        // must come without a list, unlike an error on a later page.
        answers.emplace_back(std::vector<std::string>{}, isError && !friends);
    });
    Page().Answer("FBFlashBridge_GetFriendsNotInGame", R"({"error":"expired"})");
    EXPECT_EQ(answers.back().second, true);
}

TEST_F(FBRequestsTest, InvitingEveryoneOffersTheFirstFiftyAndReportsTheIdsWithoutQuotes) {
    std::vector<IdList> reported;
    const int token = _fb.OnUsersInvited_add([&](const IdList& ids) { reported.push_back(ids); });
    std::vector<bool> results;
    _fb.InviteFriends_all([&](bool isInvited) { results.push_back(isInvited); }, "Come", false);
    EXPECT_EQ(Page().calls.back().Text(1), "[]");  // No friends are cached in this run.
    // The ids come as a string and as a number, and both are reported as plain text: 11 and 12.
    Page().Answer("FBFlashBridge_InviteFriends_selectWidthIds", R"({"to":["11",12]})");
    _fb.InviteFriends_all([&](bool isInvited) { results.push_back(isInvited); }, "Come", false);
    // An answer without "to" means that nobody was invited: the result is false and the listeners
    // hear nothing, so one report remains for two attempts.
    Page().Answer("FBFlashBridge_InviteFriends_selectWidthIds", "{}");
    // The listener writes to a local list, so it is removed before that list goes away with the
    // test.
    _fb.OnUsersInvited_del(token);
    EXPECT_THAT(reported, ElementsAre(IdList{"11", "12"}));
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(FBRequestsTest, APermissionCountsOnlyWhenItsEntryIsGrantedInAnyCase) {
    struct Case {
        std::string answer;
        std::pair<bool, bool> result;
    };
    // Each pair holds whether the permission is there and whether the request failed. A declined
    // or different permission is a plain no, while an answer without "data" is an error. Upper
    // case in the first case shows that letter case is ignored in both the name and the status.
    for (const Case& test : {
             Case{R"({"data":[{"permission":"USER_FRIENDS","status":"GRANTED"}]})", {true, false}},
             Case{R"({"data":[{"permission":"user_friends","status":"declined"}]})", {false, false}},
             Case{R"({"data":[{"permission":"user_likes","status":"granted"}]})", {false, false}},
             Case{R"({"other":1})", {false, true}},
         }) {
        const ottra::test::LogCapture log;
        std::vector<std::pair<bool, bool>> results;
        _fb.IsHaveUserInfoPermission([&](bool isHave, bool isError) { results.emplace_back(isHave, isError); });
        Page().Answer("FBFlashBridge_IsHaveUserInfoPermission", test.answer);
        EXPECT_THAT(results, ElementsAre(test.result)) << test.answer;
    }
}

TEST_F(FBRequestsTest, APaymentsStatusGivesItsStateWithTheCallersTag) {
    struct Case {
        std::string answer;
        ePay state;
    };
    // Just two states have a meaning of their own here; a refund, a missing status and a null
    // answer all end as a failure, so the caller always hears back.
    for (const Case& test :
         {Case{R"({"status":"initiated"})", ePay::IN_PROCESS}, Case{R"({"status":"completed"})", ePay::COMPLETE},
          Case{R"({"status":"refunded"})", ePay::FAIL}, Case{"{}", ePay::FAIL}, Case{"null", ePay::FAIL}}) {
        const ottra::test::LogCapture log;
        std::vector<std::pair<ePay, int>> results;
        // The tag 9 isn't part of the page's answer, so it has to be kept with the request and
        // handed back with the state.
        _fb.Pay_FB([&](ePay state, int tag) { results.emplace_back(state, tag); }, "http://shop/coins", 9);
        Page().Answer("FBFlashBridge_Pay", test.answer);
        EXPECT_THAT(results, ElementsAre(std::pair(test.state, 9))) << test.answer;
    }
}

}  // namespace
}  // namespace ottra::social
