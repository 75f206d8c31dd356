#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "backend/connection/Client.h"
#include "backend/messages/ClientToServer.h"
#include "backend/messages/ServerToClient.h"
#include "base/Event.h"
#include "core/SceneSingleton.h"

namespace ottra::backend {

/// The backend as the game sees it: one operation for each kind of request. It also pings while there is nothing to
/// send.
///
/// A callback runs in a later frame, or never: not while the backend is out of reach, not before `Init`, and not once
/// the client has stopped. It gets nothing when the reply is of the wrong kind or malformed.
class GameRequests final : public SceneSingleton<GameRequests> {
public:
    template <class Reply>
    using OnReply = std::function<void(const std::optional<Reply>& reply)>;
    /// Null unless the request starts at once.
    using RequestToken = std::shared_ptr<IRequestToken>;

    /// A second call drops the first client with its requests.
    void Init(std::shared_ptr<IAuthenticateGenerator> generator, bool isShowLog, IErrorCatcher onError);
    bool IsInit() const { return _client != nullptr; }
    /// Absent until the first login.
    std::optional<std::uint64_t> UserId() const { return _client ? _client->UserId() : std::nullopt; }
    void ResetToken();

    /// Whether an error has ended all traffic for good.
    bool IsStopped() const { return _client && _client->IsDisposed(); }
    const Event<>& OnStopped() const { return _onStopped; }

    RequestToken TrySyncProfile(const backend::TrySyncProfile& request, OnReply<SyncProfileResult> clbk);
    /// `onEmptyReply` runs in place of `clbk` when the backend takes the request but sends no message back.
    RequestToken SaveProfile(const backend::SaveProfile& request, OnReply<SyncProfileResult> clbk,
                             std::function<void()> onEmptyReply = nullptr);
    RequestToken WriteSocialId(const WriteSocialIdOrLoadAnotherProfile& request, OnReply<SyncProfileResult> clbk);
    RequestToken LoadEvents(const backend::LoadEvents& request, OnReply<LoadedEvents> clbk);
    RequestToken CompleteEvents(const backend::CompleteEvents& request, OnReply<BoolResult> clbk);
    RequestToken SendEvent(const backend::SendEvent& request, OnReply<BoolResult> clbk);
    RequestToken Subscribes(const backend::Subscribes& request, OnReply<LoadedSubscribes> clbk);
    RequestToken LoadUserIdsBySocial(const backend::LoadUserIdsBySocial& request, OnReply<LoadedUserIds> clbk);
    RequestToken WriteProgress(const backend::WriteProgress& request, OnReply<BoolResult> clbk);
    RequestToken LoadProgress(const backend::LoadProgress& request, OnReply<LoadedUserProgress> clbk);

private:
    void OnFrame() override;

    template <class Reply>
    RequestToken Request(const ClientToServerFactory::IConnectionObj& request, OnReply<Reply> clbk,
                         std::function<void()> onEmptyReply = nullptr);
    void OnError(eClientError kind, const std::string& message);

    std::unique_ptr<IClient> _client;
    bool _isShowLog = false;
    IErrorCatcher _onError;
    Event<> _onStopped;
    std::optional<float> _timeToPing;  ///< Idle seconds. Absent before the first reply and during a ping.
};

using IGameRequests = GameRequests;

}  // namespace ottra::backend
