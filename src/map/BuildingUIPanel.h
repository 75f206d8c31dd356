#pragma once

#include "base/Event.h"
#include "core/DI.h"
#include "engine/scene/Component.h"
#include "ui/gestures/CameraScroll.h"
#include "ui/gestures/PointerControllers.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/screen/CoordConverter.h"

namespace ottra {
class CanvasGroup;
class Label;
}  // namespace ottra

namespace ottra::map {

class Building;

/// The price over a building that can be bought, on the interface layer, kept over the building's anchor as the map
/// scrolls. It has two parts: a badge with the price, shown while the building is on offer, and, once the building is
/// tapped, the buy panel with its build button. At most one buy panel is open, and any press on the map closes it.
class BuildingUIPanel final : public Component {
public:
    static constexpr float SHOW_HIDE_TIME = 0.3f;  ///< Seconds of every fade of a part.

    enum class eBuyState { HIDE, SHOW, IN_PROCESS };

    static void Describe(Schema<BuildingUIPanel>& schema);

    /// A copy of this template under `parent`, over `mapPositionMarker`, asking `pearlsCount`.
    Ref<BuildingUIPanel> CloneMe(Transform& parent, Ref<Transform> mapPositionMarker, int pearlsCount) const;
    void Init(Ref<Transform> mapPositionMarker, int pearlsCount);

    /// From the badge to the buy panel; only while the badge shows.
    void ShowBuyState();
    /// Back to the badge; only while the buy panel shows.
    void HideBuyState();
    /// The badge at once, the buy panel out of sight.
    void ShowPanelState();
    /// Fades both parts out and then goes.
    void HideAndDestroy();
    eBuyState BuyState() const { return _isBuyShowed; }

    /// A panel began to show its buy panel.
    static const Event<BuildingUIPanel&>& OnShowBuilding() { return _onShowBuilding; }
    /// The build button was pressed.
    const Event<>& OnBuildClick() const { return _onBuildClick; }
    void OnBuildClickBtn() { _onBuildClick.Raise(); }

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnLateFrame() override { Place(); }
    void Place();
    void ChangePanelState(float delta);
    void ChangeBuyPanelState(float delta);

    inline static Event<BuildingUIPanel&> _onShowBuilding;

    Ref<CanvasGroup> _panelGroup;
    Ref<Label> _panelCost;
    Ref<Transform> _panel;
    Ref<CanvasGroup> _buyPanelGroup;
    Ref<Transform> _buyPanel;
    Ref<Label> _buyPanelCost;
    /// Where the buy panel's middle lies from the anchor, in the interface layer's world units, which a lesson that
    /// points at the build button also uses.
    Vec2 _buyPanelOffset{0, 150};
    DIVar<IGlobalMouseDownCatcher> _globalMouseDownCatcher;
    DIVar<ICoordConverter> _coordConverter;
    CoroutineInterpolator _panelInterp{this};
    CoroutineInterpolator _buyPanelInterp{this};
    float _lastPanelDelta = 0;
    float _lastBuyPanelDelta = 0;
    eBuyState _isBuyShowed = eBuyState::HIDE;
    Ref<Transform> _mapPositionMarker;
    Event<> _onBuildClick;
};

using IBuildingUIPanel = BuildingUIPanel;

/// Makes the buy panels of the map's buildings from one template, on the interface layer.
class BuildingUIPanelsManager final : public Component {
public:
    static void Describe(Schema<BuildingUIPanelsManager>& schema);

    Ref<IBuildingUIPanel> Create(Ref<Transform> mapPositionMarker, int pearlsCount) const;

private:
    Ref<Transform> _childsParent;
    Ref<BuildingUIPanel> _template;
};

using IBuildingUIPanelsManager = BuildingUIPanelsManager;

/// Centres the map's camera on a building whenever its buy panel opens.
class BuildingCameraBehaviour final : public Component {
public:
    static constexpr float MOVE_TIME = 0.3f;  ///< Seconds.

    void MoveCameraToBuilding(const Building& building);

private:
    void OnWake() override;

    DIVar<ICameraScroll> _cameraScroll;
};

using IBuildingCameraBehaviour = BuildingCameraBehaviour;

}  // namespace ottra::map
