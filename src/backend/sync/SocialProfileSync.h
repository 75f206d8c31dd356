#pragma once

#include <string>

#include "backend/sync/ProfileSync.h"

namespace ottra::backend {

/// The synchronisation on a social network's page, where the backend's copy is the only one that counts.
class SocialProfileSync : public ProfileSync {
public:
    std::optional<std::uint64_t> UserId() override { return Requests() ? Requests()->UserId() : std::nullopt; }

protected:
    /// The player's id in the OK network, asked for when the synchronisation starts.
    virtual std::string SocialId() const = 0;
    virtual void OnLoginFromAnotherDevice() = 0;

private:
    void Start(Action onInitComplete, Action onTimeOut) override;
    bool CanUpload() const override { return true; }
    void OnSaveReply(const Reply& reply) override;

    void OnSyncReply(const Reply& reply);
};

}  // namespace ottra::backend
