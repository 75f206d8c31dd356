/*
 * Settles how a device's own profile stands to the backend's copy. Start sends the first request
 * and runs a timer beside it; uploads stay queued until a usable answer sets _isInitSuccess. A
 * conflict, found by that answer or by a later save's, goes from ActOn to OnConflict and, once a
 * side is chosen, to Resolve, whose flags tell OnSaveReply how to treat the next replies.
 */
#include "backend/sync/MobileProfileSync.h"

#include <utility>

#include "backend/login/LocalDataStorage.h"
#include "base/Assert.h"
#include "platform/Platform.h"

namespace ottra::backend {

using eSyncResult = SyncProfileResult::eSyncResult;

std::optional<std::uint64_t> MobileProfileSync::UserId() {
    if (!LocalDataStorage::UserId() && Requests() && Requests()->UserId()) {
        LocalDataStorage::SetUserId(Requests()->UserId());
    }
    return LocalDataStorage::UserId();
}

void MobileProfileSync::Start(Action onInitComplete, Action onTimeOut) {
    Requests()->OnStopped().Subscribe(this, [this] { EndResolution(false); });
    Requests()->TrySyncProfile(
        SyncRequest(), Guard([this, onInitComplete](const Reply& reply) { OnSyncReply(reply, onInitComplete); }));
    _routines.StartCoroutine(WaitForFirstReply(std::move(onTimeOut)));
}

Routine MobileProfileSync::WaitForFirstReply(Action onTimeOut) {
    // The object may go while the coroutine sleeps, so self is tested before a member is read.
    const Ref<MobileProfileSync> self = this;
    const double deadline = platform::Current().clock.Seconds() + TIME_OUT_SEC;
    while (self && !_isInitSuccess && platform::Current().clock.Seconds() < deadline) {
        co_await NextFrame{};
    }
    if (self && !_isInitSuccess) {
        onTimeOut();
    }
}

void MobileProfileSync::OnSyncReply(const Reply& reply, const Action& onInitComplete) {
    UserId();  // Stores it.
    _isInitSuccess =
        Assert::Check(reply.has_value(), "UserProfile: the reply to the first synchronisation is unusable");
    onInitComplete();
    if (!reply) {
        return;
    }

    if (reply->result == eSyncResult::SUCCESS) {
        FlushQueue();
    } else {
        TakeQueuedSave();  // Whatever comes next saves the present profile anew.
        ActOn(reply);
    }
}

void MobileProfileSync::OnSaveReply(const Reply& reply) {
    EndUpload();
    Assert::Check(reply.has_value(), "UserProfile: the reply to a save is unusable");
    // Say upload A is in flight when the choice is made: the forced save B waits in the queue, A's
    // reply only sends B, and B's reply ends the resolution. EndUpload has to come first, or Save
    // would queue B again.
    if (std::exchange(_isAwaitingEarlierUpload, false)) {
        FlushQueue();  // The upload that settles the conflict.
        return;
    }

    const bool isRebooting = _isConflictResolvingReboot;
    if (_isConflictResolvingStarted) {
        EndResolution(reply && reply->result == eSyncResult::SUCCESS);
    } else {
        ActOn(reply);
    }
    if (!isRebooting) {
        FlushQueue();
    }
}

void MobileProfileSync::ActOn(const Reply& reply) {
    if (IsConflict(reply)) {
        OnConflict(*reply);
    } else if (reply && reply->result == eSyncResult::SUCCESS_OLD_VERSION) {
        Owner()->InitiateSaveProfile(false);
    }
}

void MobileProfileSync::OnConflict(const SyncProfileResult& reply) {
    const std::optional<CloudProfile> cloud = ReadCloudProfile(reply);
    if (!cloud) {
        return;
    }
    const eProfileConflict type = reply.result == eSyncResult::CONFLICT_FOUND_PROFILE
                                      ? eProfileConflict::CONFLICT_FOUND_PROFILE
                                      : eProfileConflict::CONFLICT_REVISION_OR_DEVICE_SIGNATURE;
    const auto useLocal = [this] { Resolve(false, [this] { Owner()->InitiateSaveProfile(true); }); };
    // The copy of cloud keeps the document alive until the choice is made, when the reply may be
    // long gone. The inner lambda can capture by reference because Resolve runs it at once.
    const auto useCloud = [this, cloud] {
        Resolve(true, [&] { Owner()->UpdateProfile(*cloud->document, cloud->revision, true); });
    };
    OfferConflict(type, *cloud->document, Guard(useLocal), Guard(useCloud));
}

void MobileProfileSync::Resolve(bool isNeedToReboot, const Action& saveChosenProfile) {
    // Read before saveChosenProfile, whose own upload would otherwise pass for an earlier one.
    _isAwaitingEarlierUpload = IsUploading();
    _isConflictResolvingStarted = true;
    _isConflictResolvingReboot = isNeedToReboot;
    OnProfileConflictResolvingStarted();
    saveChosenProfile();
    // Once requests have stopped no reply will end the resolution, so it ends here.
    if (Requests()->IsStopped()) {
        EndResolution(false);
    }
}

void MobileProfileSync::EndResolution(bool isSuccess) {
    // The exchange lets only the first call through, and a stop with no resolution open does
    // nothing.
    if (std::exchange(_isConflictResolvingStarted, false)) {
        Assert::Check(isSuccess, "UserProfile.OnSaveProfile");
        OnProfileConflictResolvingComplete(_isConflictResolvingReboot);
    }
}

}  // namespace ottra::backend
