#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/connection/FailTimeManagement.h"
#include "backend/connection/IAuthenticateGenerator.h"
#include "core/CoroutineManager.h"
#include "netmessage/Msg.h"

namespace ottra::platform {
struct HttpReply;
}

namespace ottra::backend {

enum class eClientError { PROTOCOL, REVISION_CONFLICT };

using IErrorCatcher = std::function<void(eClientError kind, const std::string& message)>;

/// Lets the sender watch a request, or give it up.
class IRequestToken {
public:
    /// Answered or skipped.
    bool IsComplete() const { return _isComplete; }
    /// Its callback will not run. What has been sent already is not taken back.
    void Skip() { _isSkip = _isComplete = true; }

private:
    friend class Client;

    bool _isSkip = false;
    bool _isComplete = false;
};

/// Sends requests to the backend one at a time, logging in whenever it has no token.
///
/// A failed login or transport is tried again without limit, after growing pauses. A broken protocol or an HTTP 500
/// is reported once and stops the client for good: from then on nothing is sent and no callback runs.
class Client final : public virtual Lifetime {
public:
    /// `response` is absent when the reply carried none.
    using dClientRequest = std::function<void(const std::optional<Msg<>>& response, int pingPeriod_s)>;

    Client(ICoroutineManager routines, std::shared_ptr<IAuthenticateGenerator> tokenGenerator,
           IErrorCatcher errorCatcher);
    Client(const Client&) = delete;
    ~Client() override { Dispose(); }

    /// That of the first login.
    std::optional<std::uint64_t> UserId() const { return _userId; }
    /// A request is on its way, or is waiting to be tried again. A client that an error has stopped stays busy.
    bool IsBusy() const { return _isBusy; }
    bool IsDisposed() const { return _isDisposed; }

    /// Gives a token only if the request starts at once.
    std::shared_ptr<IRequestToken> Request(Msg<> message, dClientRequest clbk);
    /// Forgets the login. A request in flight is sent again after the next one.
    void ResetToken() { _login.reset(); }
    void Dispose();

private:
    struct RequestObj : IRequestToken {
        Msg<> message;
        dClientRequest clbk;
    };

    enum class eNext { FINISH, RESEND_AFTER_PAUSE, RESEND_NOW, STOP };

    std::shared_ptr<IRequestToken> TryRequest();
    Routine Serve(std::shared_ptr<RequestObj> request);
    Routine Authenticate();
    eNext OnTransportFailure(const platform::HttpReply& reply);
    eNext OnReply(const RequestObj& request, ByteView body);
    eNext Stop(eClientError kind, const std::string& message);

    ICoroutineManager _routines;
    std::shared_ptr<IAuthenticateGenerator> _tokenGenerator;
    IErrorCatcher _errorCatcher;
    std::deque<std::shared_ptr<RequestObj>> _queue;
    RoutineHandle _routine;
    bool _isBusy = false;
    bool _isDisposed = false;
    bool _isLoggingIn = false;
    std::optional<IAuthenticateObj> _login;
    std::optional<std::uint64_t> _userId;
    FailTimeManagement _backOff;
};

using IClient = Client;

}  // namespace ottra::backend
