#pragma once

#include <set>
#include <string>
#include <vector>

#include "conf/Conf.h"
#include "core/DI.h"
#include "engine/scene/Component.h"
#include "map/IBuildingManager.h"
#include "map/IMapLevel.h"
#include "map/IMapMediator.h"
#include "map/IMapPlayer.h"
#include "map/IWheelOnMapManager.h"
#include "map/MapGrayscale.h"
#include "model/special/Vocabulary.h"
#include "profile/IHarvestingManager.h"
#include "profile/ProfileManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/DifficultyManager.h"
#include "profile/managers/GameLogManager.h"
#include "profile/managers/IGameProgressManager.h"
#include "profile/managers/MetaCoins.h"
#include "profile/managers/OfferManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "shop/IShopManager.h"
#include "social/ISocialManagers.h"
#include "ui/gestures/CameraScroll.h"
#include "windows/wheel/WheelManager.h"
#include "windows/wheel/WheelReward.h"

namespace ottra {
class Hint;
}

namespace ottra::map {

/// The map scene's controller. Each time the map opens it runs one arrival: colours and clouds, the camera on the
/// current level, the rewards and offers that are due, and after a won level the move to the next one. It also starts
/// levels and carries the map's button handlers.
class MapMediator final : public Component, public IMapMediator {
public:
    static constexpr const char* LOCK_TMP = "MAP_MEDIATOR_TMP";  ///< Held until the camera has settled.
    static constexpr const char* LOCK = "MAP_MEDIATOR";          ///< Held while the avatar walks.
    static constexpr float MOVE_TO_NEXT_LEVEL_TIME = 1.0f;       ///< Seconds of the walk to a tapped level.
    static constexpr int LAST_SIMPLE_START_LEVEL = 20;           ///< Up to here the start popup has no boosts.
    static constexpr const char* HARVESTING = "HARVESTING";      ///< Holds the coin counter during the harvest.
    static constexpr const char* THANKS_FOR_UPDATE = "THANKS_FOR_UPDATE";  ///< The same for an update's reward.

    static void Describe(Schema<MapMediator>& schema);

    const dOnStartLevel& OnStartLevel() const override { return _onStartLevel; }
    const Event<>& OnMapStartCompleted() const override { return _onMapStartCompleted; }
    /// Whether this scene's arrival has ended, so that `OnMapStartCompleted` has been raised.
    bool IsStartCompleted() const { return _isStartCompleted; }
    void PushMapMediatorBehaviourModifier(IMapMediatorBehaviourModifier* modifier) override;
    void PopMapMediatorBehaviourModifier(IMapMediatorBehaviourModifier* modifier) override;

    /// Starts the current level, as the start-level button asks.
    void TryToStartLevel();
    void ShowSimpleStartWindowWithText(int levelNum, std::string text);
    /// Pays for the start and switches to the level; stays on the map, with the shop open, when gold falls short.
    void GoToGameScene();

    // The map's buttons, wired in the scene.
    void OnMenuBtnClick();
    void OnMuseumHarvestBtnClick();
    void OnFacebookBtnClick();
    /// Coins for watching an advert.
    void OnFreeCoinsBtnClick();
    void OnStorylineBtnClick();
    void OnCheatClick() {}
    void OnCheat2Click() {}
    void OnCheatsSkipAllChapterLevels() {}

private:
    void OnStart() override;
    void OnDestroy() override;

    // The arrival.
    Routine Arrival();
    void UpdateMapDecor();
    void UpdateCameraPositionOnStart();
    void UpdateHarvestButton();
    Routine NewVersionReward();
    Routine SubscriptionOffer();
    Routine CompleteCurrentLevel();
    Routine WheelLogic(int next);
    /// Through the transaction that the won level holds open across both wheels.
    void TakeWheelRewards(const std::vector<windows::WheelReward>& rewards);
    Routine Refresh(bool isMoveAvatar);
    Routine AutoOpen();

    // Starting a level.
    void OnLevelClick(int levelId);
    void OnDisabledLevelClick(int levelId);
    Routine StartLevel();
    std::string LevelsLeftText() const;
    void OnBoostsChosen(std::vector<model::eBoost> boosts);
    bool IsEntryCovered() const;
    void LoadSceneGame();

    bool IsForcedOpenWindowWithoutBoosts(int level) const;
    bool IsDisableAutoOpenWindow(int level) const;
    int CurrentLevelId() const { return _gameProgressManager->CurrentLevel().LevelId(); }
    const conf::ConfLevel& CurrentLevelConf() const;

    Ref<Hint> _disableLevelHint;
    Ref<SceneObject> _harvestBtn;

    DIVar<profile::IProfileManager> _profileManager;
    DIVar<profile::IProfile> _profile;
    DIVar<profile::IHarvestingManager> _harvestingManager;
    DIVar<IMapLevelsMediator> _levelsMediator;
    DIVar<IMapPlayer> _mapPlayer;
    DIVar<profile::IVirtualGoodsManager> _virtualGoodsManager;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<conf::IConf> _conf;
    DIVar<profile::ICoinsManagerWritable> _coinsManager;
    DIVar<managers::IShopManager> _shopManager;
    DIVar<windows::IWheelManager> _wheelManager;
    DIVar<IWheelOnMapManager> _wheelOnMapManager;
    DIVar<managers::ISubscriptionManager> _subscriptionManager;
    DIVar<profile::IDifficultyManager> _difficultyManager;
    DIVar<managers::IOfferPopupManager> _offerPopupManager;
    DIVar<IMapGrayscaleManager> _grayscaleManager;
    DIVar<IMapCloudsManager> _cloudsManager;
    DIVar<IBuildingManager> _buildingManager;
    DIVar<profile::IMetaCoinsGlobalContainer> _metaCoinsGlobalContainer;
    DIVar<ICameraScroll> _cameraScroll;
    DIVar<profile::IGameLogManager> _gameLogManager;
    DIVar<profile::IOfferManager> _offerManager;

    std::vector<IMapMediatorBehaviourModifier*> _modifiers;  ///< Each once, in the order pushed.
    dOnStartLevel _onStartLevel;
    Event<> _onMapStartCompleted;
    bool _isStartCompleted = false;
    // What the arrival's steps wait for: a popup's or a manager's answer.
    bool _isOfferPending = false;
    bool _isStepPending = false;
    /// Open from a won level's completion until its wheels have answered; abandoned if the map goes first.
    profile::IProfileTransaction _completion;
    bool _isLeaving = false;   ///< The scene fades out into a level.
    bool _isStarting = false;  ///< A start routine runs: a second tap starts no second one.
};

}  // namespace ottra::map
