/*
 * Drives the backend client against a server that plays a list of scripted answers. Connect sets
 * up the server, a login and the client, Send issues one small request, and the replies and
 * reported errors gather in lists that the tests compare. The tokens are read back from the raw
 * requests, which shows when the client used the token of the last reply and when it logged in
 * again. Waiting happens in virtual time, so back-off and ping periods can be measured.
 */
#include <gmock/gmock.h>

#include "backend/GameRequests.h"
#include "backend/ScriptedBackend.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace ottra::backend {
namespace {

using namespace scripted;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

class ClientTest : public test::EngineTest {
protected:
    // May be called again within a test: it replaces the server and the login and initializes the
    // same client anew, even after it has stopped.
    void Connect(std::vector<Answer> answers) {
        _server.emplace(std::move(answers));
        _login = std::make_shared<Login>(_server->Address());
        _requests.Init(_login, true, [this](eClientError, const std::string& message) { _errors.push_back(message); });
    }

    // Notes whether the reply held a BoolResult, not the value inside it. The returned token is
    // null while another request is under way and after the client has stopped.
    std::shared_ptr<IRequestToken> Send() {
        return _requests.WriteProgress(
            {7}, [this](const std::optional<BoolResult>& reply) { _replies.push_back(reply.has_value()); });
    }

    // Replies are not cleared between calls, so the count is the total since the start of the
    // test.
    bool RunUntilReplies(std::size_t count) {
        return RunUntil([&] { return _replies.size() == count; }, 200);
    }

    std::vector<std::string> TokensSent() const {
        std::vector<std::string> tokens;
        for (const auto& request : _server->Requests()) {
            // A request starts with the token's length in four little-endian bytes, followed by
            // the token. For "login 1" the length is 7, so 7 characters are taken from position 4.
            tokens.push_back(request.body.substr(4, ReadLittleEndian<std::uint32_t>(AsBytes(request.body))));
        }
        return tokens;
    }

    /// The virtual seconds between the end of one request and the start of the next, up to the first reply.
    std::vector<double> PausesUntilReply() {
        std::vector<double> pauses;
        double lastBusy = Time::Now();
        EXPECT_TRUE(RunUntil(
            [&] {
                if (_platform.http.IsBusy()) {
                    // Each busy poll notes the time since the busy poll before it and moves the
                    // mark. Polls within one request differ by a frame or so, while a wait of 2 s
                    // leaves one value near 2.
                    pauses.push_back(Time::Now() - std::exchange(lastBusy, Time::Now()));
                }
                return !_replies.empty();
            },
            200));
        // Drops the short gaps between frames and keeps the waits between requests.
        std::erase_if(pauses, [](double pause) { return pause < 0.5; });
        return pauses;
    }

    GameRequests& _requests = SceneObject::Create("GameRequests").AddComponent<GameRequests>();
    std::optional<test::ScriptedServer> _server;
    std::shared_ptr<Login> _login;
    std::vector<std::string> _errors;
    std::vector<bool> _replies;  ///< Whether each was of the right kind.
    test::LogCapture _log;
};

TEST_F(ClientTest, SendsOneRequestAtATimeEachWithTheLastRepliesToken) {
    Connect({Success(BoolResult{true}, "second"), Success(BoolResult{true}, "third")});
    const auto first = Send();
    // No token comes back because the first request is still under way, yet the second is kept and
    // sent later, as the two replies below show.
    EXPECT_EQ(Send(), nullptr);
    ASSERT_TRUE(RunUntilReplies(2));
    EXPECT_TRUE(first->IsComplete());
    EXPECT_THAT(TokensSent(), ElementsAre("login 1", "second"));
    EXPECT_EQ(_server->Requests().front().method, "PUT");
    EXPECT_EQ(_requests.UserId(), Login::USER_ID);
    EXPECT_THAT(_log.All(), testing::Contains("Nimbra.receive (WRITE_PROGRESS): BOOL_RESULT"));
}

TEST_F(ClientTest, BacksOffAfterFailuresAndRepeats) {
    const Answer unavailable{.status = 503};
    Answer cutOff = Success(BoolResult{true});
    cutOff.manner = test::ScriptedServer::eManner::CUT_OFF;
    // Seven answers fail in some way before the eighth succeeds, among them a request to repeat
    // that brings a new token.
    Connect({unavailable, Sealed(eResultTypeServerSide::REPEAT, std::nullopt, "again"), cutOff, unavailable,
             unavailable, unavailable, unavailable, Success(BoolResult{true})});
    Send();
    // The wait doubles after each failure and stops growing at 30, where doubling 16 would give
    // 32.
    EXPECT_THAT(PausesUntilReply(), Pointwise(DoubleNear(0.1), std::vector<double>{1, 2, 4, 8, 16, 30, 30}));
    // The 503 brings no token, so the second request still carries the login's one. The repeat
    // answer brings "again", which serves the six requests after it.
    EXPECT_THAT(TokensSent(), ElementsAre("login 1", "login 1", "again", "again", "again", "again", "again", "again"));
    // After the reply that was cut off, the request goes out again byte for byte.
    EXPECT_EQ(_server->Requests()[2].body, _server->Requests()[3].body);
    EXPECT_THAT(_errors, IsEmpty());
}

TEST_F(ClientTest, LogsInAgainForAnOldTokenAnUnknownUserOrAReset) {
    Connect({{.body = "\3"}, {.body = "\5"}, Success(BoolResult{true})});
    _login->failuresLeft = 2;
    Send();
    ASSERT_TRUE(RunUntilReplies(1));
    // Two failed logins cost a wait of 1 s and then one of 2 s.
    EXPECT_GT(Time::Now(), 1 + 2);

    Send();
    // The request has already gone out with "next". The reset makes it go out again under a new
    // login, which is why five tokens lead to two replies.
    _requests.ResetToken();
    ASSERT_TRUE(RunUntilReplies(2));
    EXPECT_THAT(TokensSent(), ElementsAre("login 1", "login 2", "login 3", "next", "login 4"));
}

TEST_F(ClientTest, ABrokenProtocolIsReportedOnceAndStopsTheClient) {
    Answer garbled = Success(BoolResult{true});
    // Changes one bit behind the first byte, so the result type still reads as success and the
    // failure lies in the sealed part.
    garbled.body[2] ^= 1;
    // The first byte of a body tells the kind of result, and the rest is read only for some kinds.
    // A status of 500 stops the client, unlike the 503 that it repeats, and an Error header
    // replaces the plain message.
    const std::pair<Answer, std::string> cases[] = {
        {{.status = 500}, "Error 500"},
        {{.status = 500, .headers = {{"Error", "Disk full"}}}, "Disk full"},
        {{.body = "\1"}, "Incorrect token"},
        {{.body = "\4"}, "Revison conflict"},
        {{.body = "\6"}, "Invalid first byte"},
        {{.body = ""}, "Invalid first byte"},
        {{.body = "\2ab"}, "Can't parse response"},
        {garbled, "Can't parse response"},
        {{.body = '\0' + ToText(Seal(Msg<>(), Login::AES_KEY))}, "Can't parse response"},  // No next token.
    };
    for (const auto& [answer, error] : cases) {
        Connect({answer});
        Send();
        // This second request waits behind the first and must not be sent once the client has
        // stopped, hence the single request counted below.
        Send();
        ASSERT_TRUE(RunUntil([this] { return _requests.IsStopped(); }));
        EXPECT_EQ(Send(), nullptr);
        // Longer than the first back-off of 1 s, so a repeated request would show up in the count.
        RunSeconds(2);
        // Empties the list as well, so that the next case starts without old errors.
        EXPECT_THAT(std::exchange(_errors, {}), ElementsAre(error));
        EXPECT_EQ(_server->Requests().size(), 1u);
    }
    EXPECT_THAT(_replies, IsEmpty());
}

TEST_F(ClientTest, AnUnusableMessageReachesTheCallerAsNothingAndAnEmptyReplyNotAtAll) {
    Msg<ServerToClientFactory::eMsg> noBody;
    noBody.Set(ServerToClientFactory::eMsg::ID, eServerToClient::BOOL_RESULT);
    Connect({Success(LoadedEvents{}), Sealed(eResultTypeServerSide::SUCCESS, noBody),
             Sealed(eResultTypeServerSide::SUCCESS, std::nullopt), Success(BoolResult{false})});
    // Four requests give three replies. The wrong type and the message without a body arrive as
    // nothing, the empty reply calls nobody, and the last counts as true because its type is
    // right, although its value is false.
    for (int i = 0; i < 4; ++i) {
        Send();
    }
    ASSERT_TRUE(RunUntilReplies(3));
    EXPECT_THAT(_replies, ElementsAre(false, false, true));
    EXPECT_THAT(_errors, ElementsAre("Nimbra: null response Nimbra.Game.ServerToClient.BoolResult"));
}

TEST_F(ClientTest, ASkippedRequestHasNoCallbackButItsReplyStillBringsTheNextToken) {
    Connect({Success(BoolResult{true}, "second")});
    // The one reply counted below belongs to the second request, whose token came with the reply
    // to the skipped one.
    Send()->Skip();
    Send();
    ASSERT_TRUE(RunUntilReplies(1));
    EXPECT_THAT(TokensSent(), ElementsAre("login 1", "second"));
}

TEST_F(ClientTest, PingsOnceIdleForThePingPeriod) {
    Connect({Success(BoolResult{true})});
    Send();
    ASSERT_TRUE(RunUntilReplies(1));
    const double answered = Time::Now();
    ASSERT_TRUE(RunUntil([this] { return _log.All().back() == "Nimbra.send: PING"; }, 100));
    EXPECT_NEAR(Time::Now() - answered, Login::PING_PERIOD, 0.1);
}

}  // namespace
}  // namespace ottra::backend
