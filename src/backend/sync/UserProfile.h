#pragma once

#include <memory>
#include <utility>

#include "backend/sync/MobileProfileSync.h"
#include "backend/sync/SocialProfileSync.h"
#include "core/DI.h"
#include "core/SceneSingleton.h"

// The profile synchronisation for a game whose profile is of type `T`. The game derives from these classes to say how
// a conflict is put to the player.

namespace ottra::backend {

template <class T>
struct ProfileConflict {
    eProfileConflict type;
    std::shared_ptr<T> localProfile;
    std::shared_ptr<T> cloudProfile;
    /// The two answers. They may be kept, and do nothing after a restart.
    ProfileSync::Action UseLocalProfile;
    ProfileSync::Action UseCloudProfile;
};

template <class T>
using IProfileConflict = ProfileConflict<T>;
template <class T>
using IUserProfileBehaviour = ProfileSync;
template <class T>
using UserProfileSocialBehaviour = SocialProfileSync;

template <class T>
class UserProfileMobileBehaviour : public MobileProfileSync {
public:
    using MobileProfileSync::MobileProfileSync;

protected:
    virtual void OnProfileConflict(const IProfileConflict<T>& profileConflict) = 0;

private:
    void OfferConflict(eProfileConflict type, const Json& cloudDocument, Action useLocalProfile,
                       Action useCloudProfile) final {
        const auto manager = Owner().template As<IGameProfileManager<T>>();
        if (auto cloudProfile = manager->CreateProfileFromData(cloudDocument)) {
            OnProfileConflict({type, manager->LocalProfile(), std::move(cloudProfile), std::move(useLocalProfile),
                               std::move(useCloudProfile)});
        }
    }
};

/// Hosts the synchronisation in a scene object, which must last until the next restart.
template <class T>
class UserProfile : public SceneSingleton<UserProfile<T>>, public INimbraForGameProfileManager {
public:
    /// See `ProfileSync::Init`. `IGameRequests` must be bound.
    void Init(Ref<IGameProfileManager<T>> profileManager, ProfileSync::Action onInitComplete,
              ProfileSync::Action onTimeOut) {
        profileManager->Init(this);
        _behaviour->Init(profileManager, DI::Get<IGameRequests>(), std::move(onInitComplete), std::move(onTimeOut));
    }

    std::optional<std::uint64_t> UserId() override { return _behaviour ? _behaviour->UserId() : std::nullopt; }
    bool IsSaveInProcess() const { return _behaviour && _behaviour->IsSaveInProcess(); }

protected:
    virtual std::unique_ptr<IUserProfileBehaviour<T>> CreateMobileBehaviour() = 0;
    /// For a build that runs on a social network's page.
    virtual std::unique_ptr<IUserProfileBehaviour<T>> CreateSocialBehaviour() = 0;

private:
    void OnWakeAsInstance() override { _behaviour = CreateMobileBehaviour(); }

    std::unique_ptr<IUserProfileBehaviour<T>> _behaviour;
};

template <class T>
using IUserProfile = UserProfile<T>;

}  // namespace ottra::backend
