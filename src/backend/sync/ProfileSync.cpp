/*
 * Sends the owner's profile to the backend, one upload at a time. A save raised by the owner
 * reaches Save, which uploads it or leaves it in the queue's single place. The derived class's
 * OnSaveReply then clears the way with EndUpload and calls FlushQueue for the one that waited.
 */
#include "backend/sync/ProfileSync.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "backend/login/LocalDataStorage.h"
#include "base/Assert.h"
#include "base/Log.h"
#include "crypto/Zip.h"

namespace ottra::backend {

void ProfileSync::Init(Ref<IProfileOwner> owner, Ref<IGameRequests> gameRequests, Action onInitComplete,
                       Action onTimeOut) {
    _owner = std::move(owner);
    _gameRequests = std::move(gameRequests);
    // Subscribed before Start, so a save raised during it is caught. The document becomes text at
    // once, so later changes do not touch a queued save.
    _owner->OnSaveProfile().Subscribe(
        this, [this](const Json& document, bool isForced) { Save({WriteJson(document), isForced}); });
    Start(std::move(onInitComplete), std::move(onTimeOut));
}

bool ProfileSync::IsConflict(const Reply& reply) {
    using enum SyncProfileResult::eSyncResult;
    return reply && (reply->result == CONFLICT_REVISION_OR_DEVICE_SIGNATURE || reply->result == CONFLICT_FOUND_PROFILE);
}

std::optional<ProfileSync::CloudProfile> ProfileSync::ReadCloudProfile(const SyncProfileResult& reply) {
    const std::optional<Bytes> text = reply.profile ? Zip::UnZipData(*reply.profile) : std::nullopt;
    std::optional<Json> document = text ? ParseJson(AsText(*text)) : std::nullopt;
    // Valid JSON that is not an object, such as an empty array, is refused too.
    if (!Assert::Check(reply.revision && document && document->is_object(),
                       "UserProfile: the backend's profile is unreadable")) {
        return std::nullopt;
    }
    return CloudProfile{std::make_shared<const Json>(std::move(*document)), *reply.revision};
}

TrySyncProfile ProfileSync::SyncRequest() const {
    return {.revision = _owner->Revision(), .deviceSignature = LocalDataStorage::DeviceSignature()};
}

void ProfileSync::Save(QueuedSave save) {
    // A queued save is older than this one, so it is replaced even if this one can go at once.
    const std::optional<QueuedSave> older = TakeQueuedSave();
    // A forced save replaced by an ordinary one hands its mark on: the newer text goes up, still
    // forced.
    save.isForced = save.isForced || (older && older->isForced);
    if (_isSaveInProcess || !CanUpload()) {
        _queuedSave = std::move(save);
        return;
    }

    Log::Info("OnSaveProfile");
    // Set before the request, so that a reply delivered at once can clear it.
    _isSaveInProcess = true;
    const SaveProfile request{
        .revision = _owner->Revision(),
        .deviceSignature = LocalDataStorage::DeviceSignature(),
        .profile = Zip::ZipData(AsBytes(save.text)),
        .isForcedWrite = save.isForced,
    };
    // The second callback brings no reply; an empty one takes the same path, so that OnSaveReply
    // can end the upload.
    _gameRequests->SaveProfile(request, Guard([this](const Reply& reply) { OnSaveReply(reply); }),
                               Guard([this] { OnSaveReply(std::nullopt); }));
}

void ProfileSync::FlushQueue() {
    if (std::optional<QueuedSave> save = TakeQueuedSave()) {
        Save(std::move(*save));
    }
}

}  // namespace ottra::backend
