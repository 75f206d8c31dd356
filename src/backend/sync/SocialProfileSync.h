#pragma once

#include <string>
#include <utility>

#include "backend/sync/ProfileSync.h"

namespace ottra::backend {

/// The synchronisation on a social network's page, where the backend's copy is the only one that counts.
class SocialProfileSync : public ProfileSync {
public:
    /// `socialId` is the player's id in the OK network.
    explicit SocialProfileSync(std::string socialId) : _socialId(std::move(socialId)) {}

    std::optional<std::uint64_t> UserId() override { return Requests() ? Requests()->UserId() : std::nullopt; }

protected:
    virtual void OnLoginFromAnotherDevice() = 0;

private:
    void Start(Action onInitComplete, Action onTimeOut) override;
    bool CanUpload() const override { return true; }
    void OnSaveReply(const Reply& reply) override;

    void OnSyncReply(const Reply& reply);

    std::string _socialId;
};

}  // namespace ottra::backend
