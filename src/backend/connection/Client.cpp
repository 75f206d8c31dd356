/*
 * Sends queued messages to the backend through one coroutine at a time. `Request` queues a message
 * and `TryRequest` starts `Serve` for it when no other is running. `Serve` logs in if needed,
 * sends, waits for the reply and turns it into an `eNext` that finishes, repeats or stops the
 * work. `_login` carries the current token, which SUCCESS and REPEAT replies replace, and
 * `_isBusy` keeps a second request from using it meanwhile.
 */
#include "backend/connection/Client.h"

#include <utility>

#include "backend/connection/Frames.h"
#include "base/Log.h"
#include "platform/Platform.h"

namespace ottra::backend {
namespace {

constexpr int HTTP_SERVER_ERROR = 500;

}  // namespace

Client::Client(ICoroutineManager routines, std::shared_ptr<IAuthenticateGenerator> tokenGenerator,
               IErrorCatcher errorCatcher)
    : _routines(std::move(routines)),
      _tokenGenerator(std::move(tokenGenerator)),
      _errorCatcher(std::move(errorCatcher)) {}

// Returns null while another request is being served, though the message is queued all the same.
// This includes a call from inside a reply callback, since `_isBusy` is cleared only after
// `OnReply` has returned.
std::shared_ptr<IRequestToken> Client::Request(Msg<> message, dClientRequest clbk) {
    if (_isDisposed) {
        return nullptr;
    }
    _queue.push_back(std::make_shared<RequestObj>(RequestObj{{}, std::move(message), std::move(clbk)}));
    return TryRequest();
}

void Client::Dispose() {
    _isDisposed = true;
    _queue.clear();
    _routines.StopCoroutine(_routine);
}

std::shared_ptr<IRequestToken> Client::TryRequest() {
    while (!_queue.empty() && !_isBusy) {
        const std::shared_ptr<RequestObj> request = std::move(_queue.front());
        _queue.pop_front();
        if (!request->_isSkip) {
            _isBusy = true;
            _routine = _routines.StartCoroutine(Serve(request));
            return request;
        }
    }
    return nullptr;
}

Routine Client::Serve(std::shared_ptr<RequestObj> request) {
    eNext next = eNext::RESEND_NOW;
    while (next != eNext::FINISH && !request->_isSkip) {
        if (!_login) {
            co_await Authenticate();
            continue;
        }

        // The same token gives the same bytes, by which the backend knows a request whose reply was lost.
        const auto call = platform::Current().http.Send({
            .method = platform::eHttpMethod::PUT,
            .url = _login->address,
            .body = CreateRequest(request->message, _login->token, _login->aesKey),
        });
        co_await Until{[call] { return call->isDone; }};
        // `ResetToken` may have run during the wait. `OnReply` takes the AES key from `_login`, so
        // the reply is dropped here and the message goes out again after a new login.
        if (!_login) {
            continue;
        }

        next = call->reply.error.empty() ? OnReply(*request, call->reply.body) : OnTransportFailure(call->reply);
        if (next == eNext::STOP) {
            co_return;
        }
        if (next == eNext::RESEND_AFTER_PAUSE && !request->_isSkip) {
            co_await Seconds{_backOff.FailWaitForNext()};
        }
    }

    // Answered and skipped requests both end here. `_isBusy` must be cleared before `TryRequest`,
    // which would otherwise start nothing and leave the queue standing.
    _backOff.Success();
    request->_isComplete = true;
    _isBusy = false;
    TryRequest();
}

Routine Client::Authenticate() {
    while (true) {
        // Set before `Generate`, which may call back at once: set afterwards, it would overwrite
        // that answer and the wait below would never end.
        _isLoggingIn = true;
        _tokenGenerator->Generate(Guard([this](std::optional<IAuthenticateObj> login) {
            _login = std::move(login);
            _isLoggingIn = false;
        }));
        co_await Until{[this] { return !_isLoggingIn; }};
        if (_login) {
            break;
        }
        co_await Seconds{_backOff.FailWaitForNext()};
    }
    _userId = _userId.value_or(_login->userId);
    // Failed logins do not lengthen the pauses of the request itself: after waits of 1 and 2
    // seconds here, its first failed send waits 1 again.
    _backOff.Success();
}

Client::eNext Client::OnTransportFailure(const platform::HttpReply& reply) {
    Log::Warning("Network error: [{}] {}", reply.status, reply.error);
    if (reply.status == HTTP_SERVER_ERROR) {
        return Stop(eClientError::PROTOCOL, reply.Header("Error").value_or("Error 500"));
    }
    return eNext::RESEND_AFTER_PAUSE;
}

Client::eNext Client::OnReply(const RequestObj& request, ByteView body) {
    // Read even for a skipped request: the backend has spent the token, and only this reply has the next.
    const Reply reply = GetResponse(body, _login->aesKey);
    switch (reply.result) {
        case eResultType::SUCCESS:
            // Stored before the callback runs, so that a callback which calls `ResetToken` has the
            // last word.
            _login->token = reply.content.nextToken;
            if (request.clbk && !request._isSkip) {
                RunGuarded("A backend reply", [&] { request.clbk(reply.content.response, _login->pingPeriod_s); });
            }
            return eNext::FINISH;
        case eResultType::REPEAT: _login->token = reply.content.nextToken; return eNext::RESEND_AFTER_PAUSE;
        case eResultType::ERROR_INVALID_TOKEN_TIME:
        case eResultType::ERROR_INVALID_REVISION_NOT_FOUND_USER: _login.reset(); return eNext::RESEND_NOW;
        case eResultType::ERROR_INVALID_TOKEN_REVISION:
            return Stop(eClientError::REVISION_CONFLICT, "Revison conflict");
        case eResultType::ERROR_INCORRECT_TOKEN: return Stop(eClientError::PROTOCOL, "Incorrect token");
        case eResultType::FIRST_BYTE: return Stop(eClientError::PROTOCOL, "Invalid first byte");
        case eResultType::UNKNOWN: break;
    }
    return Stop(eClientError::PROTOCOL, "Can't parse response");
}

Client::eNext Client::Stop(eClientError kind, const std::string& message) {
    // Disposing first means that a `Request` made by the error catcher gets null and queues
    // nothing.
    Dispose();
    if (_errorCatcher) {
        _errorCatcher(kind, message);
    }
    return eNext::STOP;
}

}  // namespace ottra::backend
