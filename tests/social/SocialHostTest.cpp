/*
 * Checks the layer between the game and the hosting page: how requests queue, how a message finds
 * its operation, and how each kind of answer is read. Two tests drive the request chain alone with
 * requests that note what happens to them. Most of the others connect a scripted page, make a
 * call, answer it and look at the callback's results. An answer runs its callbacks before Answer
 * returns, so no loop has to run in between.
 */
#include <gmock/gmock.h>

#include "social/ScriptedPage.h"
#include "social/host/OKRequests.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace ottra::social {
namespace {

using test::ConnectedPage;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

/// A request that notes when it is sent, skipped and answered.
struct NotingRequest final : ISocialRequest {
    NotingRequest(std::string type, bool isSkippable, std::vector<std::string>& notes, std::string name)
        : type(std::move(type)), isSkippable(isSkippable), notes(notes), name(std::move(name)) {}

    const std::string& GetRequestType() const override { return type; }
    bool IsNeedToSkipInsteadCollectInRequestsChain() const override { return isSkippable; }
    void SkipRequest() override { notes.push_back("skip " + name); }
    void SendRequest(int /*operationId*/) override { notes.push_back("send " + name); }
    // Nothing to read here: the chain tests report the end of a request through RequestComplete.
    void TakeResponse(const std::string& /*response*/) override {}

    std::string type;
    bool isSkippable;
    // Refers to the test's own list, which must outlive the chain. The tests declare it first for
    // that reason.
    std::vector<std::string>& notes;
    std::string name;
};

class SocialHostTest : public ottra::test::EngineTest {};

TEST_F(SocialHostTest, RequestsOfOneTypeGoOutOneAtATimeInOrderWhileOtherTypesRunBeside) {
    std::vector<std::string> notes;
    FBRequestsChain chain(true);
    const auto push = [&](const std::string& type, const std::string& name, int id) {
        // The id is what RequestComplete later names, whatever the type of the request.
        chain.Push(std::make_shared<NotingRequest>(type, false, notes, name), id);
    };
    push("Friends", "friends 1", 1);
    push("Friends", "friends 2", 2);
    push("Pay", "pay", 3);
    push("Friends", "friends 3", 4);
    push("Friends", "friends 4", 5);
    // "Friends" and "Pay" each send their first request at once, while friends 2, 3 and 4 wait
    // behind friends 1.
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("send friends 1", "send pay"));
    chain.RequestComplete(1);
    // Ending request 1 lets friends 2 out. Ending request 3 sends nothing, because no other "Pay"
    // is waiting.
    chain.RequestComplete(3);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("send friends 2"));
    chain.RequestComplete(2);
    chain.RequestComplete(4);
    EXPECT_THAT(notes, ElementsAre("send friends 3", "send friends 4"));
}

TEST_F(SocialHostTest, ANewerSkippableRequestReplacesTheOldOneWhetherRunningOrWaiting) {
    std::vector<std::string> notes;
    FBRequestsChain chain(true);
    chain.Push(std::make_shared<NotingRequest>("Video", true, notes, "first"), 1);
    chain.Push(std::make_shared<NotingRequest>("Video", true, notes, "second"), 2);
    // The running request is told that it is skipped before the newer one goes out, and the newer
    // one does not wait for an answer to the first.
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("send first", "skip first", "send second"));

    const ottra::test::LogCapture log;
    chain.RequestComplete(1);  // The page answers the dropped one after all.
    EXPECT_THAT(log.Warnings(), ElementsAre(EndsWith("IFBRequestsChain.RequestComplete (can't find request)")));
    chain.RequestComplete(2);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(SocialHostTest, APageMessageHandsEverythingAfterTheFirstCommaToItsOperation) {
    ConnectedPage connected;
    MyInfoPtr info;
    connected.social->GetMyInfo([&](MyInfoPtr myInfo, bool isError) {
        EXPECT_FALSE(isError);
        info = std::move(myInfo);
    });
    ASSERT_EQ(connected.page->calls.size(), 1);
    const int id = connected.page->calls[0].OperationId();
    // Sent as the raw message, id first and then a comma. The body has commas of its own, even
    // inside the uid, so splitting at each comma would break it.
    JSMegaBridge::OKFlashBridge_CallFromFlash(std::to_string(id) +
                                              R"(,{"uid":"5,7","first_name":"Ada","pic128x128":"http://x/a.png"})");
    // The callback has already run, since the message is handled inside the call above.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetId(), "5,7");
    EXPECT_EQ(info->GetFirstName(), "Ada");
    EXPECT_EQ(info->GetPicture(), "http://x/a.png");
    EXPECT_EQ(info->GetCurrency(), " OK");

    const ottra::test::LogCapture log;
    // The operation is no longer known, so this message leaves three warnings: one with the id,
    // one with the text, and one from the chain. The next message has no number before its comma
    // and adds the fourth.
    JSMegaBridge::OKFlashBridge_CallFromFlash(std::to_string(id) + ",again");  // Answered already.
    JSMegaBridge::OKFlashBridge_CallFromFlash("twelve,{}");
    EXPECT_THAT(log.Warnings(), ElementsAre(EndsWith(std::to_string(id)), EndsWith("again"),
                                            EndsWith("IFBRequestsChain.RequestComplete (can't find request)"),
                                            EndsWith("The page's message has no operation id")));
}

TEST_F(SocialHostTest, OnlyAnExactTrueBringsTheLayerUpAndBeforeThatNothingIsSent) {
    ConnectedPage connected;
    // Starts as true, so the false below shows that the callback really ran.
    bool isInit = true;
    connected.social->TryToInit([&](bool answer) { isInit = answer; });
    // The layer was up already. A capital letter is enough to make the answer a no and to take it
    // down again.
    connected.page->Answer("OKFlashBridge_TryToInit", "True");
    EXPECT_FALSE(isInit);
    EXPECT_FALSE(connected.social->IsInit());

    const ottra::test::LogCapture log;
    bool isCalled = false;
    // With the layer down the request is dropped with a warning and the callback is never run, so
    // a caller must not wait for it.
    connected.social->GetMyInfo([&](MyInfoPtr, bool) { isCalled = true; });
    EXPECT_THAT(log.Warnings(), ElementsAre(EndsWith("FBFlashManager.GetMyInfo")));
    EXPECT_FALSE(isCalled);
    EXPECT_THAT(connected.page->Functions(), ElementsAre("OKFlashBridge_TryToInit"));
}

TEST_F(SocialHostTest, FriendsInTheGameArriveInBatchesOfNinetySentOneAfterTheOther) {
    ConnectedPage connected;
    std::vector<std::optional<FriendList>> answers;
    connected.social->GetFriendsInGame([&](std::optional<FriendList> friends, bool isError) {
        EXPECT_FALSE(isError);
        answers.push_back(std::move(friends));
    });
    Json ids = Json::array();
    for (int i = 0; i < 200; ++i) {
        ids.push_back(std::to_string(i));
    }
    connected.page->Answer("OKFlashBridge_GetFriendsInGameIds", WriteJson(Json{{"uids", ids}}));

    std::vector<std::size_t> batchSizes;
    for (int batch = 0; batch < 3; ++batch) {
        // One call for the ids plus one for each batch so far: 2, then 3, then 4.
        ASSERT_EQ(connected.page->calls.size(), 2 + batch);  // The next batch waits for this one's answer.
        const auto& call = connected.page->calls.back();
        EXPECT_EQ(call.function, "OKFlashBridge_GetFriendsInGame");
        const std::vector<std::string> asked = Split(call.Text(0), ",");
        batchSizes.push_back(asked.size());
        Json details = Json::array();
        for (const std::string& id : asked) {
            // The ids in the argument may have spaces around the commas, so each is trimmed before
            // it is sent back.
            details.push_back({{"uid", std::string(Trim(id))}, {"first_name", "F" + std::string(Trim(id))}});
        }
        // A failed batch is passed over without a word.
        connected.page->Answer("OKFlashBridge_GetFriendsInGame", batch == 1 ? "not a list" : WriteJson(details));
    }
    EXPECT_THAT(batchSizes, ElementsAre(90, 90, 20));
    ASSERT_EQ(answers.size(), 1);
    // The batches hold ids 0 to 89, 90 to 179 and 180 to 199. The middle one fails, which leaves
    // 90 + 20 = 110, so entry 90 is id 180. The callback still runs once and reports no error.
    ASSERT_EQ(answers[0]->size(), 110);
    EXPECT_EQ(answers[0]->front()->GetFirstName(), "F0");
    EXPECT_EQ(answers[0]->at(90)->GetId(), "180");
    // The details had no picture field, which reads as an empty text.
    EXPECT_EQ(answers[0]->back()->GetPicture(), "");
}

// An empty list and an object without "uids" both mean that nobody plays and are no error. Text
// that is not JSON is one.
TEST_F(SocialHostTest, AnIdsAnswerWithNobodyOrNoJsonEndsTheFriendsListAtOnce) {
    struct Case {
        std::string answer;
        bool isError;
    };
    for (const Case& test : {Case{R"({"uids":[]})", false}, Case{R"({"other":1})", false}, Case{"<html>", true}}) {
        ConnectedPage connected;
        std::vector<bool> errors;
        connected.social->GetFriendsInGame([&](std::optional<FriendList> friends, bool isError) {
            // The fallback holds one entry, so a missing list would fail here. Even the error has
            // to come with an empty list.
            EXPECT_TRUE(friends.value_or(FriendList{{nullptr}}).empty());
            errors.push_back(isError);
        });
        connected.page->Answer("OKFlashBridge_GetFriendsInGameIds", test.answer);
        EXPECT_THAT(errors, ElementsAre(test.isError)) << test.answer;
        // The call for the ids is still the only one: without ids no details are asked for.
        EXPECT_EQ(connected.page->calls.size(), 1) << test.answer;
    }
}

TEST_F(SocialHostTest, APaymentCompletesOnlyOnALowerCaseOk) {
    for (const auto& [answer, expected] :
         {std::pair("ok", ePay::COMPLETE), std::pair("OK", ePay::FAIL), std::pair("", ePay::FAIL)}) {
        ConnectedPage connected;
        std::vector<std::pair<ePay, int>> results;
        connected.social->Pay_OK([&](ePay state, int tag) { results.emplace_back(state, tag); }, "Coins", "", "coins_1",
                                 4);
        ASSERT_EQ(connected.page->calls.size(), 1);
        // The price travels as the last argument of the page call.
        EXPECT_EQ(std::get<int>(connected.page->calls[0].args.back()), 4);
        connected.page->Answer("OKFlashBridge_Pay", answer);
        // The callback runs once for each answer, and the tag that comes with the state is 0 in
        // all three cases.
        EXPECT_THAT(results, ElementsAre(std::pair(expected, 0))) << answer;
    }
}

TEST_F(SocialHostTest, InvitedIdsAreReportedUnlessTheAnswerIsCancelOrEmpty) {
    struct Case {
        std::string answer;
        std::vector<IdList> reported;
        bool isInvited;
    };
    for (const Case& test : {Case{"11,12", {{"11", "12"}}, true}, Case{"cancel", {}, false}, Case{"", {}, false}}) {
        ConnectedPage connected;
        std::vector<IdList> reported;
        // The social layer is shared by the process and outlives this pass of the loop, while the
        // listener writes to a local list. It is therefore removed by its token before that list
        // goes.
        const int token = connected.social->OnUsersInvited_add([&](const IdList& ids) { reported.push_back(ids); });
        std::vector<bool> results;
        connected.social->InviteFriends_all([&](bool isInvited) { results.push_back(isInvited); }, "Come", false);
        connected.page->Answer("OKFlashBridge_InviteFriends", test.answer);
        connected.social->OnUsersInvited_del(token);
        // "11,12" is split into two ids and reported in one call. "cancel" and an empty answer do
        // not reach the listener, but the caller of the invitation still hears false.
        EXPECT_EQ(reported, test.reported) << test.answer;
        EXPECT_THAT(results, ElementsAre(test.isInvited)) << test.answer;
    }
}

TEST_F(SocialHostTest, ASecondRewardVideoGoesOutAtOnceAndTheFirstStillHearsALateAnswer) {
    ConnectedPage connected;
    std::vector<std::string> results;
    connected.social->ShowRewardVideo([&](bool isShown) { results.push_back(isShown ? "first shown" : "first not"); });
    connected.social->ShowRewardVideo(
        [&](bool isShown) { results.push_back(isShown ? "second shown" : "second not"); });
    // Both calls are out before either is answered, unlike requests of one type that queue in a
    // chain.
    EXPECT_THAT(connected.page->Functions(),
                ElementsAre("OKFlashBridge_ShowRewardVideo", "OKFlashBridge_ShowRewardVideo"));
    // Answer serves the oldest open call, so "ok" belongs to the first video and "no" to the
    // second. Each answer finds its own callback through the operation id.
    connected.page->Answer("OKFlashBridge_ShowRewardVideo", "ok");
    connected.page->Answer("OKFlashBridge_ShowRewardVideo", "no");
    EXPECT_THAT(results, ElementsAre("first shown", "second not"));
}

TEST_F(SocialHostTest, WhatThePageDoesNotOfferAnswersBeforeTheCallReturns) {
    ConnectedPage connected;
    std::vector<std::string> results;
    connected.social->IsHaveUserInfoPermission(
        [&](bool isHave, bool isError) { results.push_back(fmt::format("permission {} {}", isHave, isError)); });
    connected.social->InviteFriend(
        [&](const std::string& id, bool isInvited) { results.push_back(fmt::format("invite {} {}", id, isInvited)); },
        "7", "Come");
    // Handed to the manager directly, without going through the social interface.
    FBFlashManager::InsertRequestInContainerAndRun(
        OKGetIsUserInGameGroup_request([&](bool isInGroup) { results.push_back(fmt::format("group {}", isInGroup)); }));
    // The results are there without any answer from the page: permission is granted without an
    // error, while the single invitation and the group check say no.
    EXPECT_THAT(results, ElementsAre("permission true false", "invite 7 false", "group false"));
    EXPECT_THAT(connected.page->calls, IsEmpty());
}

TEST_F(SocialHostTest, TheDesktopNotesPageCallsAndAnswersNone) {
    // No page is connected in this test, so the call goes to the platform's recorder under "page"
    // instead.
    JSMegaBridge::ExternalCall("LoadingComplete");
    const auto& recent = _platform.recorder.Recent("page");
    // Stops the test here if nothing was noted, because reading the last entry of an empty list is
    // undefined.
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.back().event, "LoadingComplete");
}

}  // namespace
}  // namespace ottra::social
