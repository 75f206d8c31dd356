/*
 * Keeps the look of one map building in step with the game progress. UpdateState is the hub: it
 * runs at the start, when the highest opened level changes and on request, and chooses between
 * nothing, a plot with a price panel and the standing picture, which Appear fades in. A tap counts
 * only when a press that began on the building ends without a drag; it opens the panel, whose
 * build button merely raises the buy events. Started buildings share a static list, through which
 * the global updates and the lookup by id reach them.
 */
#include "map/Building.h"

#include <algorithm>

#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "engine/schema/Schema.h"
#include "ui/InputLock.h"
#include "ui/sound/SoundManager.h"

namespace ottra::map {
namespace {

constexpr float QUIET_TIME = 0.1f;   ///< Seconds; an appear no longer than this is silent and at once.
constexpr float SETTLE_TIME = 1.0f;  ///< Seconds after it has risen before a building shows that coins wait.

}  // namespace

void Building::Describe(Schema<Building>& schema) {
    schema.Field("chapterId", &Building::_chapterId);
    schema.Field("buildingId", &Building::_buildingId);
    schema.Required("picture", &Building::_picture);
    schema.Required("site", &Building::_site);
    schema.Required("uiPositionMarker", &Building::_uiPositionMarker);
    schema.Handler("OnBuyUIPanelClick", &Building::OnBuyUIPanelClick);
}

void Building::SetIds(int chapterId, std::string buildingId) {
    _chapterId = chapterId;
    _buildingId = std::move(buildingId);
    // The building id is also the name of its sprite. The picture must be bound before this call.
    _picture->SetSprite(Resources::GetSprite(_buildingId));
}

void Building::GlobalUpdateBuildings(float time) {
    // Walks a copy of the list, so a building that joins or leaves it during an update cannot
    // invalidate the loop.
    for (const Ref<Building>& building : std::vector(_buildings)) {
        if (building) {
            building->UpdateState(time);
        }
    }
}

void Building::GlobalUpdateHarvestingState(bool isHarvesting) {
    for (const Ref<Building>& building : std::vector(_buildings)) {
        if (building) {
            building->_isHarvesting = isHarvesting;
            building->UpdateHarvestParticles();
        }
    }
}

Ref<Building> Building::TryFindBuildingByBuildingId(std::string_view id) {
    for (const Ref<Building>& building : _buildings) {
        if (building && building->_buildingId == id) {
            return building;
        }
    }
    return nullptr;
}

Vec2 Building::UIPosition() const {
    return _uiPositionMarker->Position();
}

void Building::OnStart() {
    // Only a building that can be bought takes taps.
    EnableColliders(false);
    // Must come before the first UpdateState, which may already play the effects found here.
    FindEffects();
    _picture->OnViewChanged().Subscribe(this, [this](bool isVisible) {
        _isVisible = isVisible;
        UpdateHarvestParticles();
    });
    _globalMouseDownCatcher->OnMouseDown().Subscribe(this, [this] {
        // Without this, the clearing left over from the last release could wipe out a new press
        // that begins before the next frame.
        _pendingRelease.Stop();
        _isGlobalMouseDown = true;
    });
    // The flag outlives the release by a frame, so the click on the building still finds it set
    // even if the catcher hears the release first.
    _globalMouseDownCatcher->OnMouseUp().Subscribe(
        this, [this] { _pendingRelease = StartRoutine(ClearGlobalPressNextFrame()); });
    // Any drag spoils the press for good; only a new press sets the flag again.
    _globalMouseDownCatcher->OnMouseDrag().Subscribe(this, [this] { _isGlobalMouseDown = false; });
    _gameProgressManager->OnUpdateMaxOpenedLevelId().Subscribe(this, [this] { UpdateState(0); });
    // A time of 0 puts a building that was bought earlier in place with no burst, sound or fade.
    UpdateState(0);
    _buildings.emplace_back(this);
}

void Building::OnDestroy() {
    std::erase_if(_buildings, [this](const Ref<Building>& building) { return building.Get() == this; });
    if (_uiPanel) {
        // The panel lies on the interface layer, which outlives the building when only the building goes.
        _uiPanel->Object().Destroy();
    }
}

void Building::FindEffects() {
    // Buildings differ in size: the burst fills the picture, and the sign of waiting coins rises from its roofs.
    const Rect picture = _picture->GetSprite() ? _picture->GetSprite()->Bounds() : Rect{};
    for (SceneObject& child : Object().Children()) {
        const std::string& name = child.Name();
        const Ref<ParticleEmitter> emitter = child.GetComponent<ParticleEmitter>();
        if (name.find("Appear") != std::string::npos) {
            _buildParticle = emitter;
            child.GetTransform().SetLocalPosition(picture.Center());
        } else if (name.find("Ready") != std::string::npos && emitter) {
            // Only children that have an emitter get in, as UpdateHarvestParticles plays the
            // entries without testing them. The appear effect may be missing, and Appear tests for
            // it.
            _harvestParticles.push_back(emitter);
            child.GetTransform().SetLocalPosition(picture.At({0.5f, 0.8f}));
        }
    }
}

void Building::UpdateHarvestParticles() {
    // Buildings of earlier chapters count as standing without a look at their own record, just as
    // UpdateState shows them.
    const bool stands =
        _gameProgressManager->IsBuildingBuilt(_buildingId) || _chapterId < _gameProgressManager->CurrentChapterId();
    const bool isShown = _isHarvesting && _isVisible && stands && _picture->Object().IsActiveSelf();
    for (const Ref<ParticleEmitter>& particles : _harvestParticles) {
        if (isShown) {
            particles->Play();
        } else {
            // What is out drifts on and fades.
            particles->StopEmitting();
        }
    }
}

void Building::UpdateState(float time) {
    const int current = _gameProgressManager->CurrentChapterId();
    // With a PearlsStartWith of 5, nothing shows until level 6 has been opened.
    const int firstPearlLevel = _conf->LevelGlobal().PearlsStartWith() + 1;
    const bool isBuilt = _gameProgressManager->IsBuildingBuilt(_buildingId);
    const bool isShown = _picture->Object().IsActiveSelf();
    if (_gameProgressManager->MaxOpenedLevelId() < firstPearlLevel || _chapterId > current) {
        _picture->Object().SetActive(false);
        DestroyUIPanel();
    } else if (_chapterId < current) {
        // A building of a finished chapter stands at once, without Appear and whatever its own
        // record says.
        _picture->Object().SetActive(true);
        DestroyUIPanel();
        UpdateHarvestParticles();
    } else if (!isBuilt) {
        _picture->Object().SetActive(false);
        // A building whose dependency is not met shows neither plot nor price, so the player sees
        // only what can be bought next.
        if (_gameProgressManager->IsDependencyBuildingBuilt(_buildingId)) {
            CreateUIPanel();
        } else {
            DestroyUIPanel();
        }
    } else if (!isShown) {
        DestroyUIPanel();
        StartRoutine(Appear(time));
    }
}

void Building::CreateUIPanel() {
    if (_uiPanel) {
        return;
    }
    // Nothing comes back for a building that the current chapter does not have; it then gets no
    // panel, no colliders and no plot.
    const conf::IConfBuilding* record = _gameProgressManager->GetCurrentChapterBuildingConf(_buildingId);
    if (!record || !_buildingUIPanelsManager) {
        return;
    }
    _uiPanel = _buildingUIPanelsManager->Create(_uiPositionMarker, record->Cost());
    _uiPanel->OnBuildClick().Subscribe(this, [this] { OnBuyUIPanelClick(); });
    EnableColliders(true);
    // The plot stands in for the building while it can be bought.
    _site->SetActive(true);
}

void Building::DestroyUIPanel() {
    if (_uiPanel) {
        _uiPanel->HideAndDestroy();
        // Dropped at once, though the panel may still be hiding, so that IsOffered turns false and
        // a new offer can make a panel of its own.
        _uiPanel = nullptr;
    }
    // Runs even when there was no panel, so every caller ends up with taps off and the plot
    // hidden.
    EnableColliders(false);
    _site->SetActive(false);
}

void Building::EnableColliders(bool isEnabled) {
    for (const Ref<Collider>& collider : Object().GetComponents<Collider>()) {
        collider->SetEnabled(isEnabled);
    }
}

void Building::TryToOpenBuyPanel() {
    if (!_uiPanel) {
        return;
    }
    _onGlobalUIClick.Raise(*this);
    _uiPanel->ShowBuyState();
}

Routine Building::Appear(float time) {
    // A time of 1 plays the burst, waits APPEAR_DELAY, fades for 1 second and settles for another.
    // A time of 0.1 is silent and skips the delay but still fades, and 0 shows the picture
    // outright.
    if (time > QUIET_TIME) {
        if (_buildParticle) {
            _buildParticle->Play();
        }
        // Buildings that rise close together share one sound instead of starting it over each
        // other.
        if (!SoundManager::IsSoundPlaying("Congratulations")) {
            SoundManager::PlaySound("Congratulations", false, true);
        }
    }
    // The plot stays until the building rises on it.
    _site->SetActive(true);
    _picture->Object().SetActive(true);
    // Active but transparent: the picture counts as shown from here on, while the plot is still
    // what the player sees during the delay.
    _picture->SetColor({1, 1, 1, 0});
    co_await Seconds{time > QUIET_TIME ? APPEAR_DELAY : 0};
    _site->SetActive(false);
    if (time <= 0) {
        _picture->SetAlpha(1);
    } else {
        co_await _fade.Interpolate(
            0.0f, 1.0f, time, [this](float a) { _picture->SetAlpha(a); }, {}, INTERPOLATE_TYPE_SIN_DECEL);
    }
    co_await Seconds{SETTLE_TIME};
    UpdateHarvestParticles();
}

void Building::OnColliderDown() {
    // A press made while gestures or the interface are locked never becomes a tap, even if the
    // lock is lifted before the release.
    if (!_isMouseDown && InputLock::IsGestureEnabled() && InputLock::IsGuiEnabled()) {
        _isMouseDown = true;
    }
}

void Building::OnColliderUp() {
    // Cleared a frame later rather than now, so that a click reported after the release in the
    // same frame still counts.
    StartRoutine(ClearPressNextFrame());
}

Routine Building::ClearGlobalPressNextFrame() {
    co_await NextFrame{};
    _isGlobalMouseDown = false;
}

Routine Building::ClearPressNextFrame() {
    co_await NextFrame{};
    _isMouseDown = false;
}

void Building::MouseUpAsButton() {
    // The first flag says that the press began on this building, the second that no drag has
    // followed it.
    if (_isMouseDown && _isGlobalMouseDown) {
        TryToOpenBuyPanel();
    }
}

}  // namespace ottra::map
