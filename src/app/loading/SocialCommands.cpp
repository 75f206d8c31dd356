/*
 * Sets up friends, avatars and the purchase stores for builds with a fake or a page-hosted store.
 * The friends command needs IGameRequests bound beforehand, since it passes it to the friends
 * manager.
 */
#include "app/loading/SocialCommands.h"

#include "backend/GameRequests.h"
#include "base/Assert.h"
#include "core/DI.h"
#include "shop/page/PurchaseManagerFake.h"
#include "shop/page/PurchaseManagerOK.h"
#include "social/avatars/AvatarManager.h"
#include "social/friends/FriendsManager.h"
#include "social/host/FBFlashManager.h"

namespace ottra::app {

void LoadingCmd_Friends::Exec_w() {
    const auto friends = std::make_shared<friends::FriendsManagerFake>();
    friends->Init(social::Social::GetInst(), DI::Get<backend::IGameRequests>());
    DI::Bind<friends::IFriendsManager>(std::shared_ptr<friends::IFriendsManager>(friends));
    const Ref<friends::AvatarManager> avatars = friends::AvatarManager::Inst();
    // Friends are bound by now either way; without avatars the check reports it and the command
    // still completes.
    if (Assert::Check(static_cast<bool>(avatars), "LoadingCmd_Friends: the scene has no AvatarManager")) {
        DI::Bind<friends::IAvatarManager>(Ref<friends::IAvatarManager>(avatars.Get()));
    }
    CompleteCommand();
}

void LoadingCmd_PurchasesFake::Exec_w() {
    iap::fake::SetUpFakeStore();
    CompleteCommand();
}

void LoadingCmd_PurchasesOK::Exec_w() {
    // Completion is left to the store's callback, so unlike the fake store this one can hold up
    // the sequence.
    iap::ok::SetUpPageStore(Guard([this] { CompleteCommand(); }));
}

}  // namespace ottra::app
