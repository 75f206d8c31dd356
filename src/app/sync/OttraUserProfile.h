#pragma once

#include <array>
#include <memory>
#include <string>

#include "backend/sync/UserProfile.h"
#include "profile/Profile.h"

namespace ottra::app {

/// Keeps the player's profile in step with the backend for the whole run, and puts a disagreement between the
/// device's copy and the backend's to the player.
class OttraUserProfile final : public backend::UserProfile<profile::IProfile> {
private:
    std::unique_ptr<backend::IUserProfileBehaviour<profile::IProfile>> CreateMobileBehaviour() override;
    std::unique_ptr<backend::IUserProfileBehaviour<profile::IProfile>> CreateSocialBehaviour() override;
};

/// Takes the backend's copy at once for a device that never saved, and otherwise lets the player choose. Input stays
/// locked from the answer until the chosen copy has been uploaded; taking the backend's copy restarts the game.
class OttraUserProfileMobileBehaviour final : public backend::UserProfileMobileBehaviour<profile::IProfile> {
public:
    static constexpr std::string_view LOCK = "PROFILE_CONFLICT";

    using UserProfileMobileBehaviour<profile::IProfile>::UserProfileMobileBehaviour;

private:
    void OnProfileConflict(const backend::IProfileConflict<profile::IProfile>& profileConflict) override;
    void OnProfileConflictResolvingStarted() override;
    void OnProfileConflictResolvingComplete(bool isNeedToReboot) override;

    /// What the open choice popup shows and the answers it gives.
    struct Choice {
        std::array<int, 4> shown;
        Action useLocal;
        Action useCloud;
        bool isOpen = true;
    };
    std::shared_ptr<Choice> _choice;
};

/// On a social network's page the same account may not play on two devices at once. The player's id comes from the
/// social host's start-up, which must have brought the profile by the time the synchronisation starts.
class OttraUserProfileSocialBehaviour final : public backend::UserProfileSocialBehaviour<profile::IProfile> {
private:
    std::string SocialId() const override;
    void OnLoginFromAnotherDevice() override;
};

}  // namespace ottra::app
