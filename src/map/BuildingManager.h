#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "map/Building.h"
#include "map/IBuildingManager.h"
#include "map/IMapLevel.h"
#include "map/IMapPlayer.h"
#include "map/MapGrayscale.h"
#include "profile/IHarvestingManager.h"
#include "profile/ProfileManager.h"
#include "profile/managers/GameProgressManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "ui/gestures/CameraScroll.h"
#include "windows/map/MapPopups.h"

namespace ottra {
class Hint;
}

namespace ottra::map {

/// Pays for the buildings that the player buys and, once a chapter's levels are won and its buildings stand, moves
/// the player on to the next chapter.
class BuildingManager final : public Component, public IBuildingManager {
public:
    static constexpr const char* LOCK = "BUILDING_MANAGER";
    static constexpr float BUILD_WAIT = 2.5f;  ///< Seconds for a building to rise before the map takes taps again.

    static void Describe(Schema<BuildingManager>& schema);

    void TryToOpenNextChapter() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnBuyClick(Building& building);
    Routine Build(std::string buildingId);
    void OnNoWayAnswer(windows::NoWayWindow::eResult result);
    /// Raises every building just paid for, then moves on to the next chapter.
    Routine BuildAll(std::vector<const conf::IConfBuilding*> bought);
    /// The prize of what was just built, then `then`; at once without a window manager, as in a scene of its own.
    void ShowPrize(std::vector<const conf::IConfBuilding*> bought, std::function<void()> then);
    Routine ChapterTransition();
    Routine ClosingCutScene(int chapterId);

    Ref<Hint> _noPearlsHint;
    bool _isRunning = false;  ///< A purchase or the move to the next chapter is under way.
    bool _isCutSceneOver = false;
    bool _isStepPending = false;  ///< A popup of the move to the next chapter is open.

    DIVar<profile::IProfileManager> _profileManager;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<profile::IVirtualGoodsManager> _goods;
    DIVar<profile::IHarvestingManager> _harvestingManager;
    DIVar<IMapLevelsMediator> _levelsMediator;
    DIVar<IMapPlayer> _mapPlayer;
    DIVar<IMapGrayscaleManager> _grayscaleManager;
    DIVar<IMapCloudsManager> _cloudsManager;
    DIVar<ICameraScroll> _cameraScroll;
};

}  // namespace ottra::map
