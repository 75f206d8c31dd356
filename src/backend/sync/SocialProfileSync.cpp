/*
 * Fetches the backend's copy at start-up and makes it the owner's profile, then uploads saves
 * until a conflict is reported as a login from another device.
 */
#include "backend/sync/SocialProfileSync.h"

namespace ottra::backend {

void SocialProfileSync::Start(Action onInitComplete, Action /*onTimeOut*/) {
    TrySyncProfile request = SyncRequest();
    request.isForcedLoad = {true};
    request.socialType = eSocialType::OK;
    request.socialId = SocialId();
    Requests()->TrySyncProfile(request, Guard([this, onInitComplete](const Reply& reply) {
                                   onInitComplete();
                                   OnSyncReply(reply);
                               }));
}

void SocialProfileSync::OnSyncReply(const Reply& reply) {
    // Without a profile in the reply ReadCloudProfile is not called, as it would warn.
    if (const std::optional<CloudProfile> cloud = reply && reply->profile ? ReadCloudProfile(*reply) : std::nullopt) {
        Owner()->UpdateProfile(*cloud->document, cloud->revision, false);
    }
    if (IsConflict(reply)) {
        OnLoginFromAnotherDevice();
    }
}

void SocialProfileSync::OnSaveReply(const Reply& reply) {
    if (IsConflict(reply)) {
        OnLoginFromAnotherDevice();  // The upload is left open, so that this page writes nothing more.
    } else {
        // An empty reply lands here too: the failed save is not repeated, but a queued one still
        // goes.
        EndUpload();
        FlushQueue();
    }
}

}  // namespace ottra::backend
