/*
 * Builds the two halves of a fake backend that must agree with each other: a login that hands out
 * a fixed message key, and replies sealed with that same key. A test gives `Login` the address of
 * its scripted server and fills the script with `Sealed` or `Success`, or with a bare `Answer` for
 * a plain HTTP failure.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "backend/connection/Frames.h"
#include "backend/connection/IAuthenticateGenerator.h"
#include "backend/messages/ServerToClient.h"
#include "support/ScriptedServer.h"

/// For making a `ScriptedServer` play a backend that misbehaves.
namespace ottra::backend::scripted {

using Answer = test::ScriptedServer::Reply;

/// Logs in at once, with the tokens "login 1", "login 2" and so on.
struct Login final : IAuthenticateGenerator {
    static constexpr const char* AES_KEY = "message key";
    static constexpr std::uint64_t USER_ID = 42;
    static constexpr int PING_PERIOD = 45;

    explicit Login(std::string address) : address(std::move(address)) {}

    void Generate(OnGenerate onGenerate) override {
        // With `failuresLeft` at 2, the first two calls report no login and the third yields
        // "login 1". Failed calls do not advance `count`.
        if (failuresLeft-- > 0) {
            onGenerate(std::nullopt);
        } else {
            onGenerate(AuthenticateObj{ToBytes("login " + std::to_string(++count)), address, AES_KEY, USER_ID, 600,
                                       PING_PERIOD});
        }
    }

    std::string address;
    int failuresLeft = 0;
    int count = 0;
};

inline Answer Sealed(eResultTypeServerSide result, std::optional<Msg<>> response,
                     const std::string& nextToken = "next") {
    const ServerToClientLowLvlResponse content{std::move(response), ToBytes(nextToken)};
    // The result code stands in front of the seal as one plain byte; the cast to `char` makes the
    // addition prepend it. Without a response the sealed content still carries the next token.
    return {.body = static_cast<char>(result) + ToText(Seal(content.Serialize(), Login::AES_KEY))};
}

inline Answer Success(const ServerToClientFactory::IConnectionObj& message, const std::string& nextToken = "next") {
    return Sealed(eResultTypeServerSide::SUCCESS, ServerToClientFactory::Pack(message), nextToken);
}

}  // namespace ottra::backend::scripted
