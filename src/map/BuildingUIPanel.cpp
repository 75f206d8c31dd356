/*
 * Prices the map's buildings on the interface layer and cross-fades each price between a badge and
 * a buy panel. BuildingUIPanelsManager::Create clones the template, and Init then fills in the
 * price, places the panel and shows its badge. From there _isBuyShowed steers the panel:
 * ShowBuyState and HideBuyState start only from a settled state and pass through IN_PROCESS while
 * two interpolators run in opposite directions. A static event shared by the panels lets one that
 * opens close the others. BuildingCameraBehaviour works apart from this and moves the camera when
 * a building reports a click.
 */
#include "map/BuildingUIPanel.h"

#include <string>

#include "engine/layout/CanvasGroup.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "map/Building.h"

namespace ottra::map {

void BuildingUIPanel::Describe(Schema<BuildingUIPanel>& schema) {
    schema.Required("panelGroup", &BuildingUIPanel::_panelGroup);
    schema.Required("panelCost", &BuildingUIPanel::_panelCost);
    schema.Required("panel", &BuildingUIPanel::_panel);
    schema.Required("buyPanelGroup", &BuildingUIPanel::_buyPanelGroup);
    schema.Required("buyPanel", &BuildingUIPanel::_buyPanel);
    schema.Required("buyPanelCost", &BuildingUIPanel::_buyPanelCost);
    schema.Field("buyPanelOffset", &BuildingUIPanel::_buyPanelOffset);
    schema.Handler("OnBuildClickBtn", &BuildingUIPanel::OnBuildClickBtn);
}

Ref<BuildingUIPanel> BuildingUIPanel::CloneMe(Transform& parent, Ref<Transform> mapPositionMarker,
                                              int pearlsCount) const {
    Ref<BuildingUIPanel> panel = Clone(*this, parent);
    panel->Object().SetActive(true);
    panel->Init(std::move(mapPositionMarker), pearlsCount);
    return panel;
}

void BuildingUIPanel::OnWake() {
    // The template keeps its buy panel out of sight, so that a fresh panel opens from nothing.
    ChangeBuyPanelState(0);
    // A press closes the buy panel only once it is fully open. During a fade the state is
    // IN_PROCESS and the press is ignored.
    _globalMouseDownCatcher->OnMouseDown().Subscribe(this, [this] {
        if (_isBuyShowed == eBuyState::SHOW) {
            HideBuyState();
        }
    });
    _onShowBuilding.Subscribe(this, [this](BuildingUIPanel& shown) {
        // HideBuyState refuses to start from IN_PROCESS, so a panel caught halfway through opening
        // is marked SHOW first. If its buy panel had reached 0.4, it then shrinks from 0.4 to 0
        // without a jump.
        if (&shown != this && _isBuyShowed != eBuyState::HIDE) {
            _isBuyShowed = eBuyState::SHOW;
            HideBuyState();
        }
    });
}

void BuildingUIPanel::OnDestroy() {
    // The event is static and outlives the panel, so a subscription left behind would call into a
    // destroyed object.
    _onShowBuilding.Unsubscribe(this);
    if (_globalMouseDownCatcher) {
        _globalMouseDownCatcher->OnMouseDown().Unsubscribe(this);
    }
}

void BuildingUIPanel::Init(Ref<Transform> mapPositionMarker, int pearlsCount) {
    _mapPositionMarker = std::move(mapPositionMarker);
    const std::string cost = std::to_string(pearlsCount);
    _panelCost->SetText(cost);
    _buyPanelCost->SetText(cost);
    // Placed at once, so that the panel does not wait for its first late frame to reach the
    // marker.
    Place();
    ShowPanelState();
}

void BuildingUIPanel::Place() {
    // The template has no marker until Init gives it one, and then it stays where it is.
    if (!_mapPositionMarker) {
        return;
    }
    // The marker lives in the map's space and has to be converted before use here. The buy panel
    // is set from the same anchor: with the default offset of (0, 150), an anchor at (100, 40)
    // puts it at (100, 190).
    const Vec2 anchor = _coordConverter->MainToUI(_mapPositionMarker->Position());
    GetTransform().SetPosition(anchor);
    _buyPanel->SetPosition(anchor + _buyPanelOffset);
}

void BuildingUIPanel::ShowPanelState() {
    // A badge fade still running would overwrite the full size on its next step, so it is ended
    // first.
    _panelInterp.Skip();
    ChangePanelState(1);
}

void BuildingUIPanel::ShowBuyState() {
    if (_isBuyShowed != eBuyState::HIDE) {
        return;
    }
    _isBuyShowed = eBuyState::IN_PROCESS;
    // Raised after the state has left HIDE. The other panels close in answer, while this one
    // recognises itself by address and carries on.
    _onShowBuilding.Raise(*this);
    _buyPanelInterp.Interpolate(
        _lastBuyPanelDelta, 1.0f, SHOW_HIDE_TIME, [this](float delta) { ChangeBuyPanelState(delta); }, {},
        INTERPOLATE_TYPE_SIN_ACEL);
    // The end of the badge's fade decides when the panel counts as open, so until then
    // HideBuyState does nothing.
    _panelInterp.Interpolate(
        _lastPanelDelta, 0.0f, SHOW_HIDE_TIME, [this](float delta) { ChangePanelState(delta); },
        [this] { _isBuyShowed = eBuyState::SHOW; }, INTERPOLATE_TYPE_SIN_DECEL);
}

void BuildingUIPanel::HideBuyState() {
    if (_isBuyShowed != eBuyState::SHOW) {
        return;
    }
    _isBuyShowed = eBuyState::IN_PROCESS;
    _buyPanelInterp.Interpolate(
        _lastBuyPanelDelta, 0.0f, SHOW_HIDE_TIME, [this](float delta) { ChangeBuyPanelState(delta); }, {},
        INTERPOLATE_TYPE_SIN_DECEL);
    _panelInterp.Interpolate(
        _lastPanelDelta, 1.0f, SHOW_HIDE_TIME, [this](float delta) { ChangePanelState(delta); },
        [this] { _isBuyShowed = eBuyState::HIDE; }, INTERPOLATE_TYPE_SIN_ACEL);
}

// Checks no state, so it can start from a badge, an open buy panel or a fade between them. Both
// fades last SHOW_HIDE_TIME, and the object is destroyed from the end of the badge's.
void BuildingUIPanel::HideAndDestroy() {
    _buyPanelInterp.Interpolate(
        _lastBuyPanelDelta, 0.0f, SHOW_HIDE_TIME, [this](float delta) { ChangeBuyPanelState(delta); }, {},
        INTERPOLATE_TYPE_SIN_DECEL);
    _panelInterp.Interpolate(
        _lastPanelDelta, 0.0f, SHOW_HIDE_TIME, [this](float delta) { ChangePanelState(delta); },
        [this] { Object().Destroy(); }, INTERPOLATE_TYPE_SIN_DECEL);
}

void BuildingUIPanel::ChangePanelState(float delta) {
    // Remembered so that the next fade starts from the size now on screen, even if this one was
    // cut short.
    _lastPanelDelta = delta;
    _panel->SetLocalScale(delta);
    _panelGroup->SetAlpha(delta);
}

void BuildingUIPanel::ChangeBuyPanelState(float delta) {
    _lastBuyPanelDelta = delta;
    _buyPanel->SetLocalScale(delta);
    _buyPanelGroup->SetAlpha(delta);
    // Out of sight, the build button takes no taps.
    _buyPanelGroup->SetBlocksRaycasts(delta > 0);
}

void BuildingUIPanelsManager::Describe(Schema<BuildingUIPanelsManager>& schema) {
    schema.Required("childsParent", &BuildingUIPanelsManager::_childsParent);
    schema.Required("template", &BuildingUIPanelsManager::_template);
}

Ref<IBuildingUIPanel> BuildingUIPanelsManager::Create(Ref<Transform> mapPositionMarker, int pearlsCount) const {
    return _template->CloneMe(*_childsParent, std::move(mapPositionMarker), pearlsCount);
}

void BuildingCameraBehaviour::OnWake() {
    Building::OnGlobalUIClick().Subscribe(this, &BuildingCameraBehaviour::MoveCameraToBuilding);
}

void BuildingCameraBehaviour::MoveCameraToBuilding(const Building& building) {
    // Without a camera scroll the view stays where it is.
    if (_cameraScroll) {
        _cameraScroll->CameraMove(building.UIPosition(), MOVE_TIME, true, INTERPOLATE_TYPE_SIN_DECEL);
    }
}

}  // namespace ottra::map
