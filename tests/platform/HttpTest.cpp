/*
 * Tests the HTTP client against a scripted local server: whole transfers, error statuses, refused
 * addresses and abandoned requests. A request moves on only while the client is polled, and its
 * handle both shows when it is done and keeps it alive.
 */
#include <gmock/gmock.h>

#include "platform/Http.h"
#include "support/ScriptedServer.h"

namespace ottra::platform {
namespace {

using test::ScriptedServer;
using Replies = std::vector<ScriptedServer::Reply>;

class HttpTest : public testing::Test {
protected:
    // The handle is held until the loop ends, because letting go of it drops the request.
    HttpReply Exchange(HttpRequest request) {
        const auto call = http.Send(std::move(request));
        while (!call->isDone) {
            http.Poll(0.1);
        }
        return call->reply;
    }

    Http http;
};

TEST_F(HttpTest, BinaryBodiesAndHeadersArriveWholeBothWays) {
    // The length is given because the text starts with a zero byte and would otherwise come out
    // empty.
    const std::string binary("\0\xFF\r\n\0", 5);
    const ScriptedServer server(Replies{{.body = binary, .headers = {{"Token", "next"}, {"Error", ""}}}});
    const HttpReply reply = Exchange({eHttpMethod::PUT, server.Address(), {{"token", "first"}}, ToBytes(binary)});
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.Text(), binary);
    // The server wrote this name with a capital, so the lookup ignores case. A header that is
    // present but empty differs from an absent one.
    EXPECT_EQ(reply.Header("token"), "next");
    EXPECT_EQ(reply.Header("Error"), "");
    EXPECT_EQ(reply.Header("Absent"), std::nullopt);

    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.body, binary);
    EXPECT_EQ(request.headers.at("token"), "first");
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBodyAndIsNoNetworkError) {
    const ScriptedServer server(Replies{{.body = "why", .status = 403}});
    const HttpReply reply = Exchange({.url = server.Address()});
    EXPECT_EQ(reply.status, 403);
    EXPECT_EQ(reply.Text(), "why");
    // An error status fills the error text, but the network flag stays down because the server did
    // answer.
    EXPECT_NE(reply.error, "");
    EXPECT_FALSE(reply.isNetworkError);
}

TEST_F(HttpTest, NothingButTheWebIsReachedEvenThroughARedirect) {
    for (const char* url : {"", "file:///etc/passwd", "ftp://127.0.0.1/", "127.0.0.1"}) {
        const auto call = http.Send({.url = url});
        // Refused addresses are done as soon as Send returns, without a poll.
        EXPECT_TRUE(call->isDone && call->reply.isNetworkError) << url;
    }
    const ScriptedServer server(Replies{{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}});
    const HttpReply reply = Exchange({.url = server.Address()});
    EXPECT_TRUE(reply.isNetworkError);
    EXPECT_EQ(reply.Text(), "");
}

TEST_F(HttpTest, ASilentServerIsGivenUpOnByTimeOutOrByLettingGo) {
    const ScriptedServer server(Replies{{.manner = ScriptedServer::eManner::SILENT}});
    const HttpReply reply = Exchange({.url = server.Address(), .timeout = 0.05});
    EXPECT_TRUE(reply.isNetworkError);
    EXPECT_EQ(reply.status, 0);

    auto call = http.Send({.url = server.Address()});
    http.Poll();
    EXPECT_TRUE(http.IsBusy());
    call.reset();
    EXPECT_FALSE(http.IsBusy());
    // Polling again shows that the client no longer touches the dropped call.
    http.Poll();
}

}  // namespace
}  // namespace ottra::platform
