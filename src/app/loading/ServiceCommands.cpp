/*
 * Creates the game's core services and publishes them through DI, which is the state these
 * commands share. Data flows from the archive to the configuration, from there to the backend
 * requests and the profile, and on to the managers that use them. The order of the commands
 * therefore matters: a step fetches what an earlier one has bound. Where a service answers later,
 * the command passes a guarded callback and completes inside it, so that its result is in place
 * before the sequence goes on.
 */
#include "app/loading/ServiceCommands.h"

#include <memory>

#include "backend/GameRequests.h"
#include "backend/events/EventSystem.h"
#include "backend/login/CloudAutenticator.h"
#include "backend/login/DataSecurity.h"
#include "backend/login/UdidGenerator.h"
#include "backend/sync/UserProfile.h"
#include "base/Log.h"
#include "conf/ConfigManager.h"
#include "conf/ab/BifurcaManager.h"
#include "core/CheatsDefine.h"
#include "core/DI.h"
#include "core/RealTimeSystem.h"
#include "datacache/DataCacheManager.h"
#include "datacache/LevelLoader.h"
#include "datacache/LevelManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "map/MapGrayscale.h"
#include "museum/HarvestingManager.h"
#include "museum/MuseumManager.h"
#include "museum/scene/MuseumMediator.h"
#include "net/JsonLoader.h"
#include "net/Loader.h"
#include "platform/Platform.h"
#include "profile/ProfileManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/DifficultyManager.h"
#include "profile/managers/GameLogManager.h"
#include "profile/managers/GameProgressManager.h"
#include "profile/managers/GoldenCardsManager.h"
#include "profile/managers/MetaCoins.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "shop/ShopManager.h"
#include "shop/SpinWheelManager.h"
#include "shop/SubscriptionManager.h"
#include "social/SocialManagers.h"
#include "tutorial/markers/TutorialMarkerManager.h"
#include "ui/GameVersion.h"
#include "ui/screen/WideCoefManager.h"
#include "ui/sound/MusicMaxVolume.h"
#include "windows/shopitems/IShopManager.h"
#include "windows/wheel/WheelManager.h"

namespace ottra::app {
namespace {

using profile::IProfile;
using ProfileSyncObject = backend::IUserProfile<IProfile>;

/// The settings' value where one is given, else the configuration's.
std::string SettingOr(std::string setting, std::string configured) {
    return setting.empty() ? configured : setting;
}

}  // namespace

void LoadingCmd_InitUdid::Exec_w() {
    backend::UdidGeneratorDevice::Create();
    CompleteCommand();
}

void LoadingCmd_DataCacheManager::Exec_w() {
    const Ref<datacache::DataCacheManager> dataCache = datacache::DataCacheManager::Inst();
    DI::Bind<datacache::IDataCacheManager>(dataCache);
    // The cache is bound before it is opened, so a binding alone does not mean that the archive
    // can be read; completion of this command does.
    dataCache->Init(WebRequestLoader::Inst(), Guard([this] { CompleteCommand(); }));
}

void LoadingCmd_ShowVersion::Exec_w() {
    if (const Ref<GameVersion> label = GameVersion::Inst()) {
        const Ref<datacache::IDataCacheManager> dataCache = DI::Get<datacache::IDataCacheManager>();
        // The label receives a function instead of a fixed text, so the version is looked up when
        // the label asks. The update event, passed beside it, lets the label learn of a change.
        label->Init([dataCache] { return dataCache ? dataCache->ArchiveVersion() : std::nullopt; },
                    dataCache->OnUpdateVersion());
    }
    CompleteCommand();
}

void LoadingCmd_BifurcaInit::Exec_w() {
    const auto manager = std::make_shared<conf::BifurcaManager>();
    DI::Bind<conf::IBifurcaManager>(manager);
    // Binding comes before this branch, so the manager is available to old and new players alike.
    // An old player's command finishes inside Exec_w, while a new player's waits for the callback.
    if (manager->IsOldUser()) {
        CompleteCommand();
    } else {
        manager->TryToInit(Guard([this] { CompleteCommand(); }));
    }
}

void LoadingCmd_Config::Exec_w() {
    const auto manager = std::make_shared<conf::ConfigManagerInternal>(datacache::DataCacheManager::Inst());
    DI::Bind<conf::IConfigManager>(manager);
    // The callback captures a Ref instead of the shared pointer, so a manager that stores the
    // callback does not thereby own itself. IConf can be bound only here, once Init has reported,
    // and must be bound before completion because later commands fetch it.
    manager->Init(Guard([this, manager = Ref<conf::IConfigManager>(manager.get())] {
        DI::Bind<conf::IConf>(manager->Conf());
        CompleteCommand();
    }));
}

void LoadingCmd_GameRequests::Exec_w() {
    // Both components are taken from this one object: the request facade that gets bound, and the
    // JSON loader that the authenticator uses for its calls.
    const Ref<SceneObject> holder = SceneObject::Find("GameRequests");
    const Ref<backend::IGameRequests> requests = holder->GetComponent<backend::GameRequests>();
    const Ref<IJsonLoader> jsonLoader = holder->GetComponent<WebRequestJsonLoader>();

    // This needs IConf, so the command has to come after LoadingCmd_Config has completed.
    const conf::IConfNimbra& nimbra = DI::Get<conf::IConf>()->Nimbra();
    const auto security = std::make_shared<backend::DataSecurity>(
        SettingOr(CheatsDefine::NIMBRA_AUTH_AES_KEY(), nimbra.AuthDataSecurityAesKey()),
        SettingOr(CheatsDefine::NIMBRA_AUTH_SIG_PPK(), nimbra.AuthDataSecuritySigPpk()));
    const platform::Device& device = platform::Current().device;
    // The address goes through SettingOr and can fall back to the configuration, as the two keys
    // above do. The game key has no such fallback and comes from the settings alone.
    auto authenticator = std::make_shared<backend::CloudAutenticator>(
        backend::CloudAutenticator::Options{.url = SettingOr(CheatsDefine::NIMBRA_AUTH_URL(), nimbra.AuthUrl()),
                                            .gameKey = CheatsDefine::NIMBRA_GAME_KEY(),
                                            .device = device.model,
                                            .osVersion = device.operatingSystem},
        jsonLoader, security);

    // The authenticator is moved in and must not be used here afterwards. Client errors are logged
    // by their message; the error code is dropped. Binding follows Init, so others find a facade
    // that is already set up.
    requests->Init(std::move(authenticator), true,
                   [](backend::eClientError, const std::string& message) { Log::Error("{}", message); });
    DI::Bind<backend::IGameRequests>(requests);
    CompleteCommand();
}

void LoadingCmd_Profile::Exec_w() {
    const auto manager = std::make_shared<profile::ProfileManager>(DI::Get<conf::IConfigManager>()->Conf());
    // One object stands behind both interfaces, so the game and the backend's synchronisation work
    // on the same profile state.
    DI::Bind<profile::IProfileManager>(manager);
    DI::Bind<backend::IGameProfileManager<IProfile>>(manager);
    if (const Ref<ProfileSyncObject> sync = ProfileSyncObject::Inst()) {
        // The synchronisation object is optional. Where there is one, the manager is given it
        // before Load starts; its own start comes later, in LoadingCmd_UserProfile.
        manager->Init(sync);
    }
    manager->Load(Guard([this, manager = Ref<profile::ProfileManager>(manager.get())](bool, bool) {
        // Both result flags are ignored: the local profile is bound whatever they say, and the
        // start-up goes on. Before this callback, IProfile is not bound by this command, so code
        // that needs the profile has to wait for its completion.
        DI::Bind<IProfile>(manager->LocalProfile());
        CompleteCommand();
    }));
}

void LoadingCmd_UserProfile::Exec_w() {
    const Ref<ProfileSyncObject> sync = ProfileSyncObject::Inst();
    if (!sync) {
        CompleteCommand();
        return;
    }
    DI::Bind<ProfileSyncObject>(sync);
    // The same handler fills both callback slots, and both may fire; CompleteOnce lets just the
    // first one through.
    const auto completeOnce = Guard([this] { CompleteOnce(); });
    sync->Init(DI::Get<backend::IGameProfileManager<IProfile>>(), completeOnce, completeOnce);
}

void LoadingCmd_UserProfile::CompleteOnce() {
    // The exchange returns the old value and sets the flag in one step. The first call gets false
    // and completes the command; a second gets true and does nothing, so the sequence is not
    // advanced twice.
    if (!std::exchange(_isCompleteCalled, true)) {
        CompleteCommand();
    }
}

void LoadingCmd_EventSystem::Exec_w() {
    const auto events = std::make_shared<backend::EventSystem>();
    // The callback is empty because nothing here waits for the events: the command completes right
    // after binding, whether or not an answer has come.
    events->Init(DI::Get<backend::IGameRequests>(), [] {});
    DI::Bind<backend::IEventSystem>(events);
    CompleteCommand();
}

void LoadingCmd_BaseBinds::Exec_w() {
    using namespace profile;
    // In this order: a later service may ask for an earlier one as it is made, and unbinding goes the other way.
    DI::Bind<IMusicMaxVolume>(std::make_shared<MusicMaxVolume>());
    // This binds the existing clock instance instead of making a new one, so users of the
    // interface and direct callers of Inst() share the same time.
    DI::Bind<IRealTimeSystem>(RealTimeSystemSimple::Inst());
    DI::Bind<IVirtualGoodsManager>(std::make_shared<VirtualGoodsManager>());
    DI::Bind<IGameProgressManager>(std::make_shared<GameProgressManager>());
    DI::Bind<windows::IShopManager>(std::make_shared<windows::ShopManager>());
    DI::Bind<managers::IFacebookManager>(std::make_shared<managers::FacebookManager>());
    DI::Bind<datacache::ILevelLoader>(std::make_shared<datacache::LevelLoader>(WebRequestJsonLoader::Inst()));
    DI::Bind<datacache::ILevelManager>(std::make_shared<datacache::LevelManager>());
    // The shop is kept in a local because the coins manager below needs its NoMoneyBehaviour. It
    // must therefore be made before the coins.
    const auto shop = std::make_shared<managers::ShopManager>(false);
    DI::Bind<managers::IShopManager>(shop);
    // One binding serves both the reading and the writing side.
    const auto coins = std::make_shared<CoinsManager>();
    // The behaviour is set before the binding, so whoever fetches the coins manager finds it
    // already connected to the shop.
    coins->SetNoMoneyBehaviour(shop->NoMoneyBehaviour());
    DI::Bind<ICoinsManagerWritable>(coins);
    DI::Bind<IDifficultyManager>(std::make_shared<DifficultyManager>());
    // One object is bound under two interfaces, so markers and their users see the same state. Two
    // separate objects would drift apart. The grayscale and clouds managers below follow the same
    // pattern.
    const auto markers = std::make_shared<tutorial::TutorialMarkerManager>();
    DI::Bind<tutorial::ITutorialMarkerManager>(markers);
    DI::Bind<tutorial::ITutorialMarkerManagerForMarkers>(markers);
    DI::Bind<museum::IMuseumManager>(std::make_shared<museum::MuseumManager>());
    DI::Bind<IHarvestingManager>(std::make_shared<museum::HarvestingManager>());
    DI::Bind<museum::IMuseumViewRoutine>(std::make_shared<museum::MuseumMediator::MuseumViewRoutine>());
    DI::Bind<windows::IWheelManager>(std::make_shared<windows::WheelManager>());
    DI::Bind<IWideCoefManager>(std::make_shared<WideCoefManager>(WideCoefManager::WIDE_PHONE, WideCoefManager::TABLET));
    DI::Bind<IGoldenCardsManagerWritable>(std::make_shared<GoldenCardsManager>());
    DI::Bind<managers::ISubscriptionManager>(std::make_shared<managers::SubscriptionManager>());
    DI::Bind<managers::ISpinWheelManager>(std::make_shared<managers::SpinWheelManager>());
    DI::Bind<managers::IShareManager>(std::make_shared<managers::ShareManager>());
    DI::Bind<managers::IGameRewardManager>(std::make_shared<managers::GameRewardManager>());
    const auto grayscale = std::make_shared<map::MapGrayscaleManager>();
    DI::Bind<map::IMapGrayscaleManagerInternal>(grayscale);
    DI::Bind<map::IMapGrayscaleManager>(grayscale);
    const auto clouds = std::make_shared<map::MapCloudsManager>();
    DI::Bind<map::IMapCloudsManagerInternal>(clouds);
    DI::Bind<map::IMapCloudsManager>(clouds);
    DI::Bind<IMetaCoinsCalculator>(std::make_shared<MetaCoinsCalculator>());
    DI::Bind<IMetaCoinsGlobalContainer>(std::make_shared<MetaCoinsGlobalContainer>());
    DI::Bind<IGameLogManager>(std::make_shared<GameLogManager>());
    CompleteCommand();
}

}  // namespace ottra::app
