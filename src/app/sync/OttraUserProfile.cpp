/*
 * Supplies the behaviours that the profile synchronisation uses on mobile and on a social page. On
 * mobile a conflict report carries two actions, one for each copy, and either the code or the
 * player's answer in a popup picks one. The started and complete callbacks then lock and unlock
 * input around the work. The social behaviour supplies the player's id and turns a login elsewhere
 * into an error.
 */
#include "app/sync/OttraUserProfile.h"

#include "base/Log.h"
#include "core/CoroutineManager.h"
#include "core/Error.h"
#include "core/loading/Loading.h"
#include "engine/scene/SceneObject.h"
#include "social/friends/SocialInitializer.h"
#include "ui/InputLock.h"
#include "windows/system/ProgressWindows.h"

namespace ottra::app {

std::unique_ptr<backend::IUserProfileBehaviour<profile::IProfile>> OttraUserProfile::CreateMobileBehaviour() {
    return std::make_unique<OttraUserProfileMobileBehaviour>(CoroutineManager(this));
}

std::unique_ptr<backend::IUserProfileBehaviour<profile::IProfile>> OttraUserProfile::CreateSocialBehaviour() {
    return std::make_unique<OttraUserProfileSocialBehaviour>();
}

void OttraUserProfileMobileBehaviour::OnProfileConflict(
    const backend::IProfileConflict<profile::IProfile>& profileConflict) {
    // Revision 0 means that the device has no saved progress to lose, so there is nothing to ask.
    if (profileConflict.localProfile->Revision() == 0) {
        profileConflict.UseCloudProfile();
        return;
    }
    const auto& device = *profileConflict.localProfile;
    const auto& cloud = *profileConflict.cloudProfile;
    // Device level and gold, then cloud level and gold: level 12 with 300 gold against level 15
    // with 100 gives {12, 300, 15, 100}. The popup takes the same order.
    const std::array<int, 4> shown{device.GameProgress().MaxOpenedLevelId(), device.VirtualGoods().Gold(),
                                   cloud.GameProgress().MaxOpenedLevelId(), cloud.VirtualGoods().Gold()};
    // A save made while the player decides meets the same disagreement again. The popup already asks that question,
    // so its answer settles the newest report instead of a second popup asking it once more.
    if (_choice && _choice->isOpen && _choice->shown == shown && SceneObject::Find("SyncGameWindow")) {
        _choice->useLocal = profileConflict.UseLocalProfile;
        _choice->useCloud = profileConflict.UseCloudProfile;
        return;
    }
    // Shared with the popup's callback, so actions replaced above reach the popup that is already
    // open.
    _choice = std::make_shared<Choice>(Choice{shown, profileConflict.UseLocalProfile, profileConflict.UseCloudProfile});
    windows::SyncGameWindow::Create(
        {shown[0], shown[1], shown[2], shown[3]}, [choice = _choice](windows::SyncGameWindow::eResult result) {
            // Closed before the answer runs, so a conflict reported during it gets a new popup.
            choice->isOpen = false;
            const Action answer =
                result == windows::SyncGameWindow::eResult::USE_CLOUD ? choice->useCloud : choice->useLocal;
            if (answer) {
                answer();
            }
        });
}

void OttraUserProfileMobileBehaviour::OnProfileConflictResolvingStarted() {
    InputLock::LockAll(LOCK, InputLock::eBackground::BACKGROUND_LOADING_ICON);
}

void OttraUserProfileMobileBehaviour::OnProfileConflictResolvingComplete(bool isNeedToReboot) {
    // Released before a reload, with the same key that took the lock.
    InputLock::UnLockAll(LOCK);
    if (isNeedToReboot) {
        Loading::ReloadGame();
    }
}

std::string OttraUserProfileSocialBehaviour::SocialId() const {
    const social::MyInfoPtr info = social::SocialInitializer::GetInst()->GetMyInfo();
    // Without the player's info the id is an empty string.
    return info ? info->GetId() : std::string();
}

void OttraUserProfileSocialBehaviour::OnLoginFromAnotherDevice() {
    Log::Error("OnLoginFroAnotherDevice");
    ErrorManager::Error(ErrorDevicesConflict{});
}

}  // namespace ottra::app
