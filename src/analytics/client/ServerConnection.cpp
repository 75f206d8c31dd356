/*
 * Posts signed data, one request at a time, and works out its state from the last request instead
 * of storing one. Send replaces that request, so a caller must read the outcome before it sends
 * again; KVAnalytics polls State each frame until the request is done.
 */
#include "analytics/client/ServerConnection.h"

#include "analytics/client/Signature.h"
#include "base/Assert.h"
#include "base/Text.h"
#include "platform/Platform.h"

namespace ottra::kvanalytics {

ServerConnection::ServerConnection(std::string url, std::string token, std::string_view hashPrivateKey)
    : _url(std::move(url)), _token(std::move(token)) {
    Append(_hashPrivateKey, AsBytes(ToAscii(hashPrivateKey)));
}

eServerConnectionState ServerConnection::State() const {
    if (!_request) {
        return eServerConnectionState::EMPTY;
    }
    // Tested before the reply: an error text that is still empty would otherwise read as success.
    if (!_request->isDone) {
        return eServerConnectionState::IN_PROCESS;
    }
    return _request->reply.error.empty() ? eServerConnectionState::COMPETE : eServerConnectionState::FAIL;
}

void ServerConnection::Send(const Bytes& data) {
    if (!Assert::Check(State() != eServerConnectionState::IN_PROCESS, "ServerConnection.Send: _state = {}{}, {}",
                       State(), _request ? _request->reply.error : std::string(),
                       _request ? _request->isDone : false)) {
        return;
    }
    platform::HttpRequest request{.method = platform::eHttpMethod::POST, .url = _url + "?method=write_events"};
    if (!_token.empty()) {
        request.headers.emplace_back("token", _token);
    }
    // Covers exactly the bytes that become the body, here the zipped pack, not the JSON inside it.
    request.headers.emplace_back("hash", Sign(data, _hashPrivateKey));
    request.body = data;
    _request = platform::Current().http.Send(std::move(request));
}

void ServerConnection::ResetStateToEmpty() {
    _request = nullptr;
}

}  // namespace ottra::kvanalytics
