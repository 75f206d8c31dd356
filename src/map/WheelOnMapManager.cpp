/*
 * Clones a template at wake for each listed level number that has a button, and later finds the
 * clones by id. Progress in the game decides which wheels show, while ActivateWheel and
 * CompleteWheel override that for one wheel. Clicks go upwards: a wheel raises its event with
 * itself, and the manager passes on just the id.
 */
#include "map/WheelOnMapManager.h"

#include <string>

#include "base/Assert.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "ui/InputLock.h"

namespace ottra::map {

void WheelOnMap::Describe(Schema<WheelOnMap>& schema) {
    schema.Field("wheelId", &WheelOnMap::_wheelId);
}

void WheelOnMap::UpdateState() {
    // With level 12 the highest opened, wheel 13 shows and wheel 12 is hidden.
    Object().SetActive(_gameProgressManager->MaxOpenedLevelId() < _wheelId);
}

void WheelOnMap::OnStart() {
    _globalMouseDownCatcher->OnMouseDown().Subscribe(this, [this] { _isGlobalMouseDown = true; });
    _globalMouseDownCatcher->OnMouseUp().Subscribe(this, [this] { _isGlobalMouseDown = false; });
}

void WheelOnMap::OnColliderClick() {
    // Equality counts here, unlike in UpdateState: with level 12 the highest opened, wheel 12
    // still reports clicks once ActivateWheel has shown it. The click must also come before the
    // global mouse-up clears the flag.
    if (_wheelId >= _gameProgressManager->MaxOpenedLevelId() && InputLock::IsGestureEnabled() &&
        InputLock::IsGuiEnabled() && _isGlobalMouseDown) {
        _onDisabledClick.Raise(*this);
    }
}

void WheelOnMapManager::Describe(Schema<WheelOnMapManager>& schema) {
    schema.Required("template", &WheelOnMapManager::_template);
    schema.Field("offset", &WheelOnMapManager::_offset);
    schema.Field("wheelNumbers", &WheelOnMapManager::_wheelNumbers);
}

void WheelOnMapManager::OnWake() {
    for (const int number : _wheelNumbers) {
        if (!_mapLevels->LevelExist(number)) {
            continue;
        }
        Ref<WheelOnMap> wheel = Clone(*_template, Object());
        wheel->SetWheelId(number);
        wheel->OnDisabledClick().Subscribe(this,
                                           [this](WheelOnMap& point) { _onDisabledClick.Raise(point.WheelId()); });
        // With the default offset, a button at (100, 200) puts its wheel at (100, 242).
        wheel->GetTransform().SetLocalPosition(_mapLevels->GetLevelPointPoisition(number) + _offset);
        _wheels.push_back(wheel);
    }
}

// Null for a number that was skipped at wake. If a number is listed twice, the first clone is the
// one found.
Ref<WheelOnMap> WheelOnMapManager::Find(int wheelId) const {
    for (const Ref<WheelOnMap>& wheel : _wheels) {
        if (wheel->WheelId() == wheelId) {
            return wheel;
        }
    }
    return nullptr;
}

void WheelOnMapManager::UpdateWheels() {
    for (const Ref<WheelOnMap>& wheel : _wheels) {
        wheel->UpdateState();
    }
}

void WheelOnMapManager::ActivateWheel(int wheelId) {
    if (const Ref<WheelOnMap> wheel = Find(wheelId)) {
        wheel->ActivateWheel();
    }
    // Raised even when no wheel has this id, so a listener must not take it as proof that one
    // appeared.
    _onWheelActivated.Raise();
}

void WheelOnMapManager::CompleteWheel(int wheelId) {
    if (const Ref<WheelOnMap> wheel = Find(wheelId)) {
        wheel->CompleteWheel();
    }
}

Vec2 WheelOnMapManager::GetWheelPosition(int wheelId) const {
    const Ref<WheelOnMap> wheel = Find(wheelId);
    if (!Assert::Check(static_cast<bool>(wheel),
                       "WheelOnMapManager.GetWheelPosition: can't find wheel " + std::to_string(wheelId))) {
        return {};
    }
    return wheel->Position();
}

}  // namespace ottra::map
