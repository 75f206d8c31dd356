#pragma once

#include "backend/sync/ProfileSync.h"
#include "core/CoroutineManager.h"

namespace ottra::backend {

enum class eProfileConflict { CONFLICT_REVISION_OR_DEVICE_SIGNATURE, CONFLICT_FOUND_PROFILE };

/// The synchronisation of a device that keeps its own copy of the profile, and so can disagree with the backend.
/// Nothing is uploaded until the backend has answered the first request.
class MobileProfileSync : public ProfileSync {
public:
    /// How long the start-up waits for that answer.
    static constexpr double TIME_OUT_SEC = 2;

    explicit MobileProfileSync(ICoroutineManager routines) : _routines(std::move(routines)) {}

    /// Once an id is stored it wins over any that a later login gives, because the profile file's key holds it.
    std::optional<std::uint64_t> UserId() override;

protected:
    /// The two copies differ. Call one of the actions, now or later; either ends with a forced upload.
    virtual void OfferConflict(eProfileConflict type, const Json& cloudDocument, Action useLocalProfile,
                               Action useCloudProfile) = 0;
    virtual void OnProfileConflictResolvingStarted() = 0;
    /// That upload has been answered, or never can be. `isNeedToReboot`: the profile was replaced by the backend's.
    virtual void OnProfileConflictResolvingComplete(bool isNeedToReboot) = 0;

private:
    void Start(Action onInitComplete, Action onTimeOut) override;
    bool CanUpload() const override { return _isInitSuccess; }
    void OnSaveReply(const Reply& reply) override;

    Routine WaitForFirstReply(Action onTimeOut);
    void OnSyncReply(const Reply& reply, const Action& onInitComplete);
    void ActOn(const Reply& reply);
    void OnConflict(const SyncProfileResult& reply);
    void Resolve(bool isNeedToReboot, const Action& saveChosenProfile);
    void EndResolution(bool isSuccess);

    ICoroutineManager _routines;
    bool _isInitSuccess = false;
    bool _isConflictResolvingStarted = false;
    bool _isConflictResolvingReboot = false;
    bool _isAwaitingEarlierUpload = false;  ///< The upload in flight was sent before the conflict was answered.
};

}  // namespace ottra::backend
