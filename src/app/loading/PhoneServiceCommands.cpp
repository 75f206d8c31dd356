/*
 * Brings up ads, social services, offers, reminders and the store, then completes each command
 * within its Exec_w. Ads and offers are bound in DI for later users, while reminders and the store
 * work through scene components. Commands may run again after a restart, so live components are
 * reused and one-time work is guarded by a static flag or by IsInit.
 */
#include "app/loading/PhoneServiceCommands.h"

#include <memory>

#include "ads/AdManager.h"
#include "core/DI.h"
#include "core/QMCore.h"
#include "core/notifications/LocalNotificationsManager.h"
#include "platform/Platform.h"
#include "profile/managers/OfferManager.h"
#include "shop/store/PurchaseManagerStore.h"
#include "shop/store/StoreSetUp.h"
#include "social/ConcreteNotifications.h"
#include "social/SocialManagers.h"

namespace ottra::app {
namespace {

/// The live `T`, or a new one on an object of its own under the game's root, which a restart rebuilds.
template <class T>
Ref<T> LiveOrMade(std::string_view name) {
    // Reuse comes first, so a repeated command does not add a second component. Without a root the
    // new object is created with no parent.
    if (const Ref<T> live = T::Inst()) {
        return live;
    }
    const Ref<QMCore> root = QMCore::GetInstance(QMCore::GAME_ROOT_ID);
    SceneObject& object = SceneObject::Create(std::string(name), root ? &root->Object() : nullptr);
    return &object.AddComponent<T>();
}

}  // namespace

void LoadingCmd_Ads::Exec_w() {
    const Ref<ad::AdManager> ads = ad::AdManager::Inst();
    ads->Init();
    DI::Bind<ad::IAdManager>(Ref<ad::IAdManager>(ads.Get()));
    CompleteCommand();
}

void LoadingCmd_SocialSdk::Exec_w() {
    // The flag belongs to the function, not the command, so a new command object in a later
    // sequence still finds it set.
    static bool isStarted = false;
    if (!std::exchange(isStarted, true)) {
        platform::Current().recorder.Note("social", "initialize");
    }
    CompleteCommand();
}

void LoadingCmd_OfferManager::Exec_w() {
    DI::Bind<profile::IOfferManager>(std::make_shared<profile::OfferManager>());
    const Ref<managers::OfferPopupManager> popups = LiveOrMade<managers::OfferPopupManager>("OfferPopupManager");
    DI::Bind<managers::IOfferPopupManager>(Ref<managers::IOfferPopupManager>(popups.Get()));
    // Both the offer manager and the popups are bound before Init runs, so it can already find
    // them through DI.
    popups->Init();
    CompleteCommand();
}

void LoadingCmd_LocalNotifications::Exec_w() {
    // The reminders live outside the game's root, so that they are set going once and go on after restarts.
    if (const Ref<LocalNotificationsManager> notifications = LocalNotificationsManager::Inst()) {
        Ref<ConcreteNotifications> concrete = ConcreteNotifications::Inst();
        if (!concrete) {
            concrete = &notifications->Object().AddComponent<ConcreteNotifications>();
        }
        // The component may have been added just above or be left from an earlier run; IsInit
        // tells these apart and keeps both Init calls from repeating.
        if (!concrete->IsInit()) {
            concrete->Init();
            notifications->Init();
        }
    }
    CompleteCommand();
}

void LoadingCmd_PurchasesStore::Exec_w() {
    LiveOrMade<iap::store::PurchaseManagerStore>("PurchaseManagerStore");
    iap::store::SetUpStore();
    CompleteCommand();
}

}  // namespace ottra::app
