#pragma once

#include <string>

#include "backend/login/DataSecurity.h"
#include "server/Database.h"
#include "server/Players.h"

namespace ottra::server {

/// The backend's front door: logins, and the tokens that carry each request to `Players`.
///
/// A token is good for one request. The reply to the last one is kept, and a client that sends the same bytes again
/// gets it once more, so a reply lost on the way never makes a request count twice.
class Logins {
public:
    static constexpr int TOKEN_LIFE_TIME_S = 3600;
    static constexpr int PING_PERIOD_S = 60;

    Logins(Database& database, Players& players, std::string gameKey);

    /// The keys that seal a login; made with the database and kept in it.
    const std::string& AesKey() const { return _aesKey; }
    const std::string& SigningSalt() const { return _signingSalt; }

    /// Both take a request's body and give the reply's.
    Bytes LogIn(ByteView body, const std::string& requestAddress);
    Bytes Request(ByteView body);

    void ExpireTokens();

private:
    std::string Secret(const std::string& name);
    Bytes Serve(const Bytes& token, ByteView sealed);

    Database& _database;
    Players& _players;
    std::string _gameKey;
    std::string _aesKey;
    std::string _signingSalt;
};

}  // namespace ottra::server
