#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Bytes.h"
#include "base/EnumNames.h"
#include "platform/Http.h"

namespace ottra::kvanalytics {

enum class eServerConnectionState : std::uint8_t { EMPTY, IN_PROCESS, COMPETE, FAIL };

constexpr auto EnumNames(eServerConnectionState) {
    return NamesInOrder<eServerConnectionState>("EMPTY", "IN_PROCESS", "COMPETE", "FAIL");
}

/// Sends one upload at a time to the analytics server: a POST of the compressed events, signed in the header "hash"
/// and with the access token in "token".
class ServerConnection final {
public:
    /// An empty `token` sends no "token" header; an empty key signs with nothing.
    ServerConnection(std::string url, std::string token, std::string_view hashPrivateKey);

    /// Follows the last request: EMPTY before any, COMPETE once it has been answered without error, FAIL for a
    /// network error or an error status. Without a network the request fails at once.
    eServerConnectionState State() const;
    /// Refused while a request is under way.
    void Send(const Bytes& data);
    /// Forgets the last request, so that the state reads EMPTY again.
    void ResetStateToEmpty();

private:
    std::string _url;
    std::string _token;
    Bytes _hashPrivateKey;
    std::shared_ptr<const platform::HttpCall> _request;
};

using IServerConnection = ServerConnection;

}  // namespace ottra::kvanalytics
