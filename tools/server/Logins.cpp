/*
 * Logs players in and takes their sealed requests to `Players`. `LogIn` opens a body with the two
 * server-wide keys and adds a row with a fresh token and a fresh AES key. `Request` splits a body
 * into token and message, and `Serve` answers under the row's own key, then swaps the token for
 * the one it sent inside the reply. A row of `logins` thus follows one login from request to
 * request, with its live token, the one spent last and the reply to that.
 */
#include "server/Logins.h"

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>
#include <random>

#include "backend/connection/Frames.h"
#include "base/Json.h"
#include "crypto/BaseN.h"
#include "crypto/Digest.h"
#include "server/Refusal.h"

namespace ottra::server {
namespace {

using backend::eResultTypeServerSide;

Bytes RandomToken() {
    std::random_device source;
    Bytes token(16);
    std::ranges::generate(token, [&source] { return static_cast<std::uint8_t>(source()); });
    return token;
}

Bytes ResultOnly(eResultTypeServerSide result) {
    return {static_cast<std::uint8_t>(result)};
}

// Absolute Unix seconds. A token made at 1000 expires at 4600: `Serve` still takes it at 4600 and
// turns it away from 4601 on.
std::int64_t NextExpiry() {
    return std::time(nullptr) + Logins::TOKEN_LIFE_TIME_S;
}

}  // namespace

Logins::Logins(Database& database, Players& players, std::string gameKey)
    : _database(database), _players(players), _gameKey(std::move(gameKey)) {
    _database.Run("CREATE TABLE IF NOT EXISTS secrets (name PRIMARY KEY, value)");
    _database.Run(
        "CREATE TABLE IF NOT EXISTS logins (token PRIMARY KEY, user, aes_key, expiry, "
        "spent_token UNIQUE, last_request_hash, last_reply)");
    // `Secret` reads and writes the table `secrets`, so the tables must exist by now.
    _aesKey = Secret("login key");
    _signingSalt = Secret("login salt");
}

Bytes Logins::LogIn(ByteView body, const std::string& requestAddress) {
    const backend::DataSecurity security(_aesKey, _signingSalt);
    const std::optional<Bytes> text = security.Decode(body);
    Demand(text.has_value(), Refusal::FORBIDDEN, "Incorrect signature");
    // Text that doesn't parse becomes JSON null, and `at` then throws a `Json::exception`, just as
    // it does for a missing member.
    const Json request = ParseJson(AsText(*text)).value_or(nullptr);
    Demand(request.at("game_key") == _gameKey, Refusal::FORBIDDEN, "Incorrect game key");

    const std::uint64_t userId = _players.UserOf(request.at("udid").get<std::string>());
    const Bytes token = RandomToken();
    const std::string aesKey = ToHex(RandomToken());
    // Earlier logins of the same user keep their rows, so several can be live side by side.
    _database.Run("INSERT INTO logins (token, user, aes_key, expiry) VALUES (?, ?, ?, ?)",
                  {token, userId, aesKey, NextExpiry()});

    const Json reply = {
        {"status", "ok"},
        {"token", ToBase64(token)},
        {"address", requestAddress},
        {"aes_key", aesKey},
        {"user_id", std::to_string(userId)},
        {"token_life_time_s", TOKEN_LIFE_TIME_S},
        {"ping_period_s", PING_PERIOD_S},
    };
    return security.Encode(AsBytes(WriteJson(reply)));
}

Bytes Logins::Request(ByteView body) {
    constexpr std::size_t LENGTH_SIZE = 4;
    // The size is tested first: without 4 bytes there is no length to read, and the unsigned
    // subtraction would wrap. With a length of 16, the token is bytes 4 to 19 and the sealed
    // message starts at 20.
    Demand(body.size() >= LENGTH_SIZE && ReadLittleEndian<std::uint32_t>(body) <= body.size() - LENGTH_SIZE,
           Refusal::BAD_REQUEST, "The token is cut off");
    const ByteView tokenBytes = body.subspan(LENGTH_SIZE, ReadLittleEndian<std::uint32_t>(body));
    const Bytes token(tokenBytes.begin(), tokenBytes.end());
    const ByteView sealed = body.subspan(LENGTH_SIZE + token.size());

    // Spent tokens are looked up first, because they have left the column `token` and `Serve`
    // would call them incorrect. A row remembers one spent token: once A and then B are used up, A
    // is found nowhere.
    if (const auto spent =
            _database.Find("SELECT last_request_hash, last_reply FROM logins WHERE spent_token = ?", {token})) {
        const bool isResent = spent->at(0).Blob() == Sha256(sealed);
        return isResent ? spent->at(1).Blob() : ResultOnly(eResultTypeServerSide::ERROR_INVALID_TOKEN_REVISION);
    }
    return Serve(token, sealed);
}

// Resent requests are still answered after this, as the lookup by spent token doesn't read the
// expiry.
void Logins::ExpireTokens() {
    _database.Run("UPDATE logins SET expiry = 0");
}

std::string Logins::Secret(const std::string& name) {
    // A value already stored wins over the new one, so the keys outlive a restart, and the SELECT
    // below finds a row in either case.
    _database.Run("INSERT OR IGNORE INTO secrets VALUES (?, ?)", {name, ToHex(RandomToken())});
    return _database.Find("SELECT value FROM secrets WHERE name = ?", {name})->at(0).Text();
}

Bytes Logins::Serve(const Bytes& token, ByteView sealed) {
    const auto login = _database.Find("SELECT user, aes_key, expiry FROM logins WHERE token = ?", {token});
    if (!login) {
        return ResultOnly(eResultTypeServerSide::ERROR_INCORRECT_TOKEN);
    }
    if (login->at(2).Int() < std::time(nullptr)) {
        return ResultOnly(eResultTypeServerSide::ERROR_INVALID_TOKEN_TIME);
    }

    const std::string& aesKey = login->at(1).Text();
    const std::optional<Msg<>> envelope = backend::Unseal(sealed, aesKey);
    const auto request = envelope ? backend::ClientToServerFactory::Unpack(*envelope) : std::nullopt;
    Demand(request.has_value(), Refusal::BAD_REQUEST, "The request is unreadable");

    const backend::ServerToClientLowLvlResponse content{
        .response = backend::ServerToClientFactory::Pack(_players.Answer(login->at(0).Id(), *request)),
        .nextToken = RandomToken(),
    };
    Bytes reply = ResultOnly(eResultTypeServerSide::SUCCESS);
    Append(reply, backend::Seal(content.Serialize(), aesKey));
    // The right-hand sides of SET see the row as it was, so `spent_token` gets the old token
    // although `token` changes in the same statement. An exception before this point leaves the
    // token unspent.
    _database.Run(
        "UPDATE logins SET spent_token = token, token = ?, expiry = ?, last_request_hash = ?, last_reply = ? "
        "WHERE token = ?",
        {content.nextToken, NextExpiry(), Sha256(sealed), reply, token});
    return reply;
}

}  // namespace ottra::server
