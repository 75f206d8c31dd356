#pragma once

#include <string>
#include <vector>

#include "conf/Conf.h"
#include "core/DI.h"
#include "engine/scene/Component.h"
#include "map/BuildingUIPanel.h"
#include "profile/managers/IGameProgressManager.h"
#include "ui/gestures/PointerControllers.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace ottra

namespace ottra::map {

/// One of a chapter's buildings. It stands once bought; in the current chapter, until then, its plot shows with its
/// price in pearls, as soon as pearls are earned and the building that it needs stands. A tap on the plot opens the
/// buy panel with the build button, and centres the camera on it.
///
/// A direct child whose name holds "Appear" bursts when the building rises; those whose names hold "Ready" play while
/// the visitors' coins wait to be collected and the building stands in view.
class Building final : public Component, public IColliderHandler {
public:
    static constexpr float APPEAR_DELAY = 1.0f;  ///< Seconds before a building just bought fades in.

    static void Describe(Schema<Building>& schema);

    /// A build button of any building was pressed.
    static const Event<Building&>& OnGlobalBuyClick() { return _onGlobalBuyClick; }
    /// A building opened its buy panel.
    static const Event<Building&>& OnGlobalUIClick() { return _onGlobalUIClick; }
    /// Every live building, `UpdateState` with `time`.
    static void GlobalUpdateBuildings(float time);
    /// Every live building learns whether the visitors' coins can be collected.
    static void GlobalUpdateHarvestingState(bool isHarvesting);
    /// The first live building with that id, or nothing.
    static Ref<Building> TryFindBuildingByBuildingId(std::string_view id);

    /// For the map's builder, before the building wakes.
    void SetIds(int chapterId, std::string buildingId);
    int ChapterId() const { return _chapterId; }
    const std::string& BuildingId() const { return _buildingId; }
    Vec2 UIPosition() const;
    /// Brings the look in line with the progress; a building that now stands fades in over `time` seconds.
    void UpdateState(float time);
    /// Its price shows and it takes taps.
    bool IsOffered() const { return static_cast<bool>(_uiPanel); }
    /// The price over it while it is offered.
    Ref<IBuildingUIPanel> UIPanel() const { return _uiPanel; }
    /// Opens the buy panel, as a tap on the building does; nothing unless it is offered.
    void TryToOpenBuyPanel();
    /// This building's build button was pressed; heard before the press of any building.
    const Event<Building&>& OnBuyClick() const { return _onBuyClick; }
    /// As the build button does: the building manager decides whether it is bought.
    void OnBuyUIPanelClick() {
        _onBuyClick.Raise(*this);
        _onGlobalBuyClick.Raise(*this);
    }
    /// A release over the building that its press began on: opens the buy panel when it was a tap, not a drag.
    void MouseUpAsButton();
    /// Takes the price away, while the building is paid for or no longer on offer.
    void HideUIPanel() { DestroyUIPanel(); }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnColliderDown() override;
    void OnColliderClick() override { MouseUpAsButton(); }
    void OnColliderUp() override;
    Routine Appear(float time);
    Routine ClearPressNextFrame();
    Routine ClearGlobalPressNextFrame();
    Routine RefreshHarvestParticlesLater();
    void CreateUIPanel();
    void DestroyUIPanel();
    void EnableColliders(bool isEnabled);
    void FindEffects();
    void UpdateHarvestParticles();

    inline static std::vector<Ref<Building>> _buildings;
    inline static Event<Building&> _onGlobalBuyClick;
    inline static Event<Building&> _onGlobalUIClick;

    int _chapterId = 0;
    std::string _buildingId;
    Ref<SpriteRenderer> _picture;
    Ref<SceneObject> _site;
    Ref<Transform> _uiPositionMarker;
    Ref<ParticleEmitter> _buildParticle;
    std::vector<Ref<ParticleEmitter>> _harvestParticles;
    bool _isVisible = false;
    bool _isHarvesting = false;
    bool _isMouseDown = false;
    bool _isGlobalMouseDown = false;
    RoutineHandle _pendingRelease;
    Ref<IBuildingUIPanel> _uiPanel;
    Event<Building&> _onBuyClick;
    CoroutineInterpolator _fade{this};
    DIVar<IGlobalMouseDownCatcher> _globalMouseDownCatcher;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<IBuildingUIPanelsManager> _buildingUIPanelsManager;
    DIVar<conf::IConf> _conf;
};

using IBuilding = Building;

}  // namespace ottra::map
