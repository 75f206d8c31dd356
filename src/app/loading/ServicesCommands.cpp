/*
 * Brings up the museum, shop, social, ad, offer, reminder and store services, and completes each
 * command within its Exec_w. The commands share their results through DI bindings and live scene
 * components. A run can meet services left from an earlier one, so the code decides case by case:
 * some bindings are replaced with fresh objects, others are made only when absent, and some work
 * is done once for the process. Later commands may count on the bindings, but not on an answer
 * from any outside service.
 */
#include "app/loading/ServicesCommands.h"

#include <memory>

#include "ads/AdManager.h"
#include "core/DI.h"
#include "core/QMCore.h"
#include "core/notifications/LocalNotificationsManager.h"
#include "museum/HarvestingManager.h"
#include "museum/MuseumManager.h"
#include "museum/scene/MuseumMediator.h"
#include "platform/Platform.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/OfferManager.h"
#include "shop/SubscriptionManager.h"
#include "shop/store/PurchaseManagerStore.h"
#include "shop/store/StoreSetUp.h"
#include "social/ConcreteNotifications.h"
#include "social/SocialManagers.h"
#include "windows/shopitems/IShopManager.h"

namespace ottra::app {
namespace {

/// The live `T`, or a new one on an object of its own under the game's root, which a restart rebuilds.
template <class T>
Ref<T> LiveOrMade(std::string_view name) {
    // A live component is returned as it is, and the name is then unused. Otherwise a new object
    // is made, with no parent if there is no root.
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
    static bool isStarted = false;
    // The exchange yields false on the first run and true from then on. The static flag outlasts
    // the command object, so a restarted sequence skips the note but still completes.
    if (!std::exchange(isStarted, true)) {
        platform::Current().recorder.Note("social", "initialize");
    }
    CompleteCommand();
}

void LoadingCmd_ServicesBinds::Exec_w() {
    // These two are bound anew on every run, unlike the view routine and the window shop manager
    // below, which are made only if DI has none.
    DI::Bind<museum::IMuseumManager>(std::make_shared<museum::MuseumManager>());
    DI::Bind<profile::IHarvestingManager>(std::make_shared<museum::HarvestingManager>());
    // What the museum is to open on its next visit outlives a restart.
    if (!DI::Get<museum::IMuseumViewRoutine>()) {
        DI::Bind<museum::IMuseumViewRoutine>(std::make_shared<museum::MuseumMediator::MuseumViewRoutine>());
    }
    if (!DI::Get<windows::IShopManager>()) {
        DI::Bind<windows::IShopManager>(std::make_shared<windows::ShopManager>());
    }
    const auto shop = std::make_shared<managers::ShopManager>(false);
    DI::Bind<managers::IShopManager>(shop);
    // The coins manager may have been bound earlier and still hold the behaviour of a previous
    // shop, so it is handed that of the new one. Without a coins manager the step is skipped, and
    // whoever makes one later has to connect it.
    if (const auto coins = DI::Get<profile::ICoinsManagerWritable>()) {
        coins->SetNoMoneyBehaviour(shop->NoMoneyBehaviour());
    }
    DI::Bind<managers::ISubscriptionManager>(std::make_shared<managers::SubscriptionManager>());
    DI::Bind<managers::IShareManager>(std::make_shared<managers::ShareManager>());
    DI::Bind<managers::IGameRewardManager>(std::make_shared<managers::GameRewardManager>());
    DI::Bind<managers::IFacebookManager>(std::make_shared<managers::FacebookManager>());
    CompleteCommand();
}

void LoadingCmd_OfferManager::Exec_w() {
    DI::Bind<profile::IOfferManager>(std::make_shared<profile::OfferManager>());
    const Ref<managers::OfferPopupManager> popups = LiveOrMade<managers::OfferPopupManager>("OfferPopupManager");
    DI::Bind<managers::IOfferPopupManager>(Ref<managers::IOfferPopupManager>(popups.Get()));
    // Init comes after both bindings, so the popups can already reach the offer manager through
    // DI.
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
        // A component kept from before a restart reports that it is initialised, and both Init
        // calls are skipped. A newly added one runs them, its own first.
        if (!concrete->IsInit()) {
            concrete->Init();
            notifications->Init();
        }
    }
    CompleteCommand();
}

void LoadingCmd_PurchasesStore::Exec_w() {
    // The returned reference is not needed; the call makes sure that a store component is live
    // before SetUpStore runs.
    LiveOrMade<iap::store::PurchaseManagerStore>("PurchaseManagerStore");
    iap::store::SetUpStore();
    CompleteCommand();
}

}  // namespace ottra::app
