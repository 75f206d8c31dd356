/*
 * Sends typed requests through one client and hands each reply back as the type its caller
 * expects. The public operations all go through `Request`, which packs the message, and its
 * response handler unpacks the answer and restarts the idle countdown. `OnFrame` runs that
 * countdown down and sends a ping at its end. `Init` must come first, since without a client
 * requests return null and their callbacks are dropped.
 */
#include "backend/GameRequests.h"

#include <utility>

#include "base/Log.h"

namespace ottra::backend {

// The error handler is stored before the client is built, so it is in place for the client's first
// error. Errors from the client itself also raise `_onStopped`, after the handler has run.
void GameRequests::Init(std::shared_ptr<IAuthenticateGenerator> generator, bool isShowLog, IErrorCatcher onError) {
    _isShowLog = isShowLog;
    _onError = std::move(onError);
    _client = std::make_unique<Client>(CoroutineManager(this), std::move(generator),
                                       [this](eClientError kind, const std::string& message) {
                                           OnError(kind, message);
                                           _onStopped.Raise();
                                       });
}

void GameRequests::ResetToken() {
    if (_client) {
        _client->ResetToken();
    }
}

// `Reply` is deduced from the callback's type, so each public operation fixes its expected reply
// merely by its signature.
template <class Reply>
GameRequests::RequestToken GameRequests::Request(const ClientToServerFactory::IConnectionObj& request,
                                                 OnReply<Reply> clbk, std::function<void()> onEmptyReply) {
    if (!_client) {
        return nullptr;
    }
    // Taken now and captured by value, because `request` is only a reference and the response
    // comes in a later frame.
    const eClientToServer type = ClientToServerFactory::TypeOf(request);
    if (_isShowLog) {
        Log::Info("Nimbra.send: {}", type);
    }

    const auto onResponse = [this, type, clbk, onEmptyReply](const std::optional<Msg<>>& response, int pingPeriod_s) {
        // Done ahead of the null check, so an empty response restarts the countdown too. A period
        // of 30 allows 30 idle seconds before the next ping.
        _timeToPing = static_cast<float>(pingPeriod_s);
        if (!response) {
            OnError(eClientError::PROTOCOL, std::string("Nimbra: null response ") + Reply::FULL_NAME);
            if (onEmptyReply) {
                onEmptyReply();
            }
            return;
        }

        const auto reply = ServerToClientFactory::Unpack(*response);
        if (reply && _isShowLog) {
            Log::Info("Nimbra.receive ({}): {}", type, ServerToClientFactory::TypeOf(*reply));
        }
        if (clbk) {
            // A reply of another kind, say a `BoolResult` where `LoadedEvents` is expected, gives
            // a null pointer here and so an empty optional for the callback.
            const Reply* typed = reply ? std::get_if<Reply>(&*reply) : nullptr;
            clbk(typed ? std::optional(*typed) : std::nullopt);
        }
    };
    return _client->Request(ClientToServerFactory::Pack(request), onResponse);
}

GameRequests::RequestToken GameRequests::TrySyncProfile(const backend::TrySyncProfile& request,
                                                        OnReply<SyncProfileResult> clbk) {
    return Request(request, std::move(clbk));
}

// The one operation that lets its caller handle an empty response; for the others such a response
// ends in the error handler alone.
GameRequests::RequestToken GameRequests::SaveProfile(const backend::SaveProfile& request,
                                                     OnReply<SyncProfileResult> clbk,
                                                     std::function<void()> onEmptyReply) {
    return Request(request, std::move(clbk), std::move(onEmptyReply));
}

GameRequests::RequestToken GameRequests::WriteSocialId(const WriteSocialIdOrLoadAnotherProfile& request,
                                                       OnReply<SyncProfileResult> clbk) {
    return Request(request, std::move(clbk));
}

GameRequests::RequestToken GameRequests::LoadEvents(const backend::LoadEvents& request, OnReply<LoadedEvents> clbk) {
    return Request(request, std::move(clbk));
}

GameRequests::RequestToken GameRequests::CompleteEvents(const backend::CompleteEvents& request,
                                                        OnReply<BoolResult> clbk) {
    return Request(request, std::move(clbk));
}

GameRequests::RequestToken GameRequests::SendEvent(const backend::SendEvent& request, OnReply<BoolResult> clbk) {
    return Request(request, std::move(clbk));
}

GameRequests::RequestToken GameRequests::Subscribes(const backend::Subscribes& request,
                                                    OnReply<LoadedSubscribes> clbk) {
    return Request(request, std::move(clbk));
}

GameRequests::RequestToken GameRequests::LoadUserIdsBySocial(const backend::LoadUserIdsBySocial& request,
                                                             OnReply<LoadedUserIds> clbk) {
    return Request(request, std::move(clbk));
}

GameRequests::RequestToken GameRequests::WriteProgress(const backend::WriteProgress& request,
                                                       OnReply<BoolResult> clbk) {
    return Request(request, std::move(clbk));
}

GameRequests::RequestToken GameRequests::LoadProgress(const backend::LoadProgress& request,
                                                      OnReply<LoadedUserProgress> clbk) {
    return Request(request, std::move(clbk));
}

void GameRequests::OnFrame() {
    // The order matters: `_timeToPing` gets a value only from a client's response, so testing it
    // first keeps `_client` from being used before `Init`. While the client is busy the countdown
    // stands still and later goes on from where it was.
    if (!_timeToPing || _client->IsBusy()) {
        return;
    }
    *_timeToPing -= Time::UnscaledDelta();
    if (*_timeToPing <= 0) {
        // Cleared before sending, so the following frames cannot send a second ping; the response
        // to this one sets it again.
        _timeToPing.reset();
        // The reply type is spelled out because it cannot be deduced from a null callback.
        Request<BoolResult>(Ping{}, nullptr);
    }
}

// Without a handler the error is dropped.
void GameRequests::OnError(eClientError kind, const std::string& message) {
    if (_onError) {
        _onError(kind, message);
    }
}

}  // namespace ottra::backend
