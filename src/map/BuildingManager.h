#pragma once

#include <functional>
#include <string>
#include <vector>

#include "conf/Conf.h"
#include "core/DI.h"
#include "engine/scene/Component.h"
#include "map/Building.h"
#include "map/IBuildingManager.h"
#include "map/IMapLevel.h"
#include "map/IMapPlayer.h"
#include "map/MainHourlyBonusBtn.h"
#include "map/MapGrayscale.h"
#include "profile/IHarvestingManager.h"
#include "profile/ProfileManager.h"
#include "profile/managers/IGameProgressManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "ui/gestures/CameraScroll.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/screen/CameraFitters.h"
#include "windows/map/MapPopups.h"

namespace ottra::map {

/// Pays for the buildings that the player buys and, once a chapter's levels are won and its buildings stand, moves
/// the player on to the next chapter.
class BuildingManager final : public Component, public IBuildingManager {
public:
    static constexpr const char* LOCK = "BUILDING_MANAGER";
    static constexpr float BUILD_WAIT = 5.0f;  ///< Seconds for a building to rise before the map takes taps again.
    static constexpr float SWEEP_SPEED = 500;  ///< World units a second of the camera's run along buildings bought.
    static constexpr float SWEEP_LEAD = 1000;  ///< How far ahead of the camera a building starts to rise.
    static constexpr float SWEEP_WAIT = 3.0f;  ///< Seconds after the last building of a run before its prize.

    void TryToOpenNextChapter() override;

private:
    void OnStart() override;
    /// Keeps the buildings' sign of waiting coins in step with the visitors' harvest.
    void OnFrame() override;
    void OnDestroy() override;
    void OnBuyClick(Building& building);
    Routine Build(std::string buildingId);
    void OnNoWayAnswer(windows::NoWayWindow::eResult result);
    void OnNeedPearlsAnswer(windows::MuseumNeedPearlsWindow::eResult result);
    /// Raises every building just paid for, the camera running along them, then moves on to the next chapter.
    Routine BuildAll(std::vector<const conf::IConfBuilding*> bought);
    Routine ZoomOut();
    /// The prize of what was just built, then `then`; at once without a window manager, as in a scene of its own.
    void ShowPrize(std::vector<const conf::IConfBuilding*> bought, std::function<void()> then);
    Routine ChapterTransition();
    Routine ClosingCutScene(int chapterId);

    void LockCoinsPanel();
    void UnlockCoinsPanel();

    bool _isZooming = false;
    bool _isCameraArrived = false;
    CoroutineInterpolator _zoom{this};
    bool _isRunning = false;  ///< A purchase or the move to the next chapter is under way.
    bool _isCutSceneOver = false;
    bool _isStepPending = false;  ///< A popup of the move to the next chapter is open.
    bool _isHarvesting = false;   ///< As the buildings last heard it.

    DIVar<profile::IProfileManager> _profileManager;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<profile::IVirtualGoodsManager> _goods;
    DIVar<profile::IHarvestingManager> _harvestingManager;
    DIVar<IMainHourlyBonusBtn> _harvestingBtn;
    DIVar<IFlyingHourlyBonus> _flyingHourlyBonus;
    DIVar<IMapLevelsMediator> _levelsMediator;
    DIVar<IMapPlayer> _mapPlayer;
    DIVar<IMapGrayscaleManager> _grayscaleManager;
    DIVar<IMapCloudsManager> _cloudsManager;
    DIVar<ICameraScroll> _cameraScroll;
    DIVar<CameraMathWidthScale> _cameraScale;
    DIVar<conf::IConf> _conf;
};

}  // namespace ottra::map
