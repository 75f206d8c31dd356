#include "app/sync/OttraUserProfile.h"

#include "base/Log.h"
#include "core/CoroutineManager.h"
#include "core/Error.h"
#include "core/loading/Loading.h"
#include "ui/InputLock.h"
#include "windows/system/ProgressWindows.h"

namespace ottra::app {

std::unique_ptr<backend::IUserProfileBehaviour<profile::IProfile>> OttraUserProfile::CreateMobileBehaviour() {
    return std::make_unique<OttraUserProfileMobileBehaviour>(CoroutineManager(this));
}

std::unique_ptr<backend::IUserProfileBehaviour<profile::IProfile>> OttraUserProfile::CreateSocialBehaviour(
    std::string socialId) {
    return std::make_unique<OttraUserProfileSocialBehaviour>(std::move(socialId));
}

void OttraUserProfileMobileBehaviour::OnProfileConflict(
    const backend::IProfileConflict<profile::IProfile>& profileConflict) {
    if (profileConflict.localProfile->Revision() == 0) {
        profileConflict.UseCloudProfile();
        return;
    }
    const auto& device = *profileConflict.localProfile;
    const auto& cloud = *profileConflict.cloudProfile;
    windows::SyncGameWindow::Create(
        {device.GameProgress().MaxOpenedLevelId(), device.VirtualGoods().Gold(),
         cloud.GameProgress().MaxOpenedLevelId(), cloud.VirtualGoods().Gold()},
        [useLocal = profileConflict.UseLocalProfile,
         useCloud = profileConflict.UseCloudProfile](windows::SyncGameWindow::eResult result) {
            if (result == windows::SyncGameWindow::eResult::USE_CLOUD) {
                useCloud();
            } else {
                useLocal();
            }
        });
}

void OttraUserProfileMobileBehaviour::OnProfileConflictResolvingStarted() {
    InputLock::LockAll(LOCK, InputLock::eBackground::BACKGROUND_LOADING_ICON);
}

void OttraUserProfileMobileBehaviour::OnProfileConflictResolvingComplete(bool isNeedToReboot) {
    InputLock::UnLockAll(LOCK);
    if (isNeedToReboot) {
        Loading::ReloadGame();
    }
}

void OttraUserProfileSocialBehaviour::OnLoginFromAnotherDevice() {
    Log::Error("OnLoginFroAnotherDevice");
    ErrorManager::Error(ErrorDevicesConflict{});
}

}  // namespace ottra::app
