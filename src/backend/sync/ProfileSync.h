#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/GameRequests.h"
#include "backend/IGameProfileManager.h"
#include "base/Json.h"

namespace ottra::backend {

/// Keeps the backend's copy of the profile in step with the device's. This base holds what every platform shares: one
/// upload at a time, and behind it a queue of one place in which the latest save wins.
class ProfileSync : public virtual Lifetime {
public:
    using Action = std::function<void()>;

    /// Asks the backend how the two copies stand. `onInitComplete` runs on its answer, which may come after
    /// `onTimeOut`, or never.
    void Init(Ref<IProfileOwner> owner, Ref<IGameRequests> gameRequests, Action onInitComplete, Action onTimeOut);

    virtual std::optional<std::uint64_t> UserId() = 0;
    /// A save has not been confirmed by the backend yet. Offline that is so for good.
    bool IsSaveInProcess() const { return _isSaveInProcess || _queuedSave.has_value(); }

protected:
    using Reply = std::optional<SyncProfileResult>;

    struct QueuedSave {
        std::string text;
        bool isForced = false;
    };

    /// The backend's copy as a reply carries it.
    struct CloudProfile {
        std::shared_ptr<const Json> document;
        std::uint64_t revision = 0;
    };

    virtual void Start(Action onInitComplete, Action onTimeOut) = 0;
    virtual bool CanUpload() const = 0;
    /// Must call `EndUpload` to let the next one go.
    virtual void OnSaveReply(const Reply& reply) = 0;

    static bool IsConflict(const Reply& reply);
    /// Warns and gives nothing when the profile or its revision is missing or unreadable.
    static std::optional<CloudProfile> ReadCloudProfile(const SyncProfileResult& reply);

    const Ref<IProfileOwner>& Owner() const { return _owner; }
    const Ref<IGameRequests>& Requests() const { return _gameRequests; }
    TrySyncProfile SyncRequest() const;

    bool IsUploading() const { return _isSaveInProcess; }
    void EndUpload() { _isSaveInProcess = false; }
    std::optional<QueuedSave> TakeQueuedSave() { return std::exchange(_queuedSave, std::nullopt); }
    /// Uploads it if possible, else queues it.
    void Save(QueuedSave save);
    void FlushQueue();

private:
    Ref<IProfileOwner> _owner;
    Ref<IGameRequests> _gameRequests;
    bool _isSaveInProcess = false;
    std::optional<QueuedSave> _queuedSave;
};

}  // namespace ottra::backend
