/*
 * Plays short-lived score texts and keeps a registry of the places they can aim at. Create clones
 * a template, and Init drives the copy with one interpolator for alpha and one for position until
 * the end of the fade-out destroys it. Markers add themselves to the manager on start and leave it
 * on destruction, so a lookup sees only those between the two points.
 */
#include "game/view/hud/ScoreFly.h"

#include <algorithm>
#include <string>

#include "base/Assert.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"

namespace ottra::game::score {

void ScoreFly::Describe(Schema<ScoreFly>& schema) {
    schema.Field("text", &ScoreFly::_text);
    schema.Field("incColor", &ScoreFly::_incColor);
    schema.Field("decColor", &ScoreFly::_decColor);
    schema.Field("alphaGroup", &ScoreFly::_alphaGroup);
}

void ScoreFly::OnWake() {
    Assert::Check(_text && _alphaGroup, "");
}

// The position has to be set before Init, which reads it as the start of the rise.
Ref<IScoreFly> ScoreFly::Create(Transform& parent, Vec2 position, std::int64_t score) const {
    const Ref<ScoreFly> copy = Clone(*this, parent);
    copy->GetTransform().SetPosition(position);
    copy->Object().SetActive(true);
    copy->Init(score);
    return Ref<IScoreFly>(copy);
}

void ScoreFly::Init(std::int64_t score) {
    _score = score;
    ShowScore();
    const auto setAlpha = [this](float alpha) {
        if (_alphaGroup) {
            _alphaGroup->SetAlpha(alpha);
        }
    };
    // The fade-out is chained to the end of the fade-in, so 0.5 s + 0.5 s matches the 1 s rise,
    // and the copy destroys itself once it is transparent again.
    _alphaInterp.Interpolate(0, 1, FADE_TIME, setAlpha, [this, setAlpha] {
        _alphaInterp.Interpolate(
            _alphaGroup ? _alphaGroup->Alpha() : 1.0f, 0, FADE_TIME, setAlpha, [this] { Object().Destroy(); },
            INTERPOLATE_TYPE_SIN_DECEL);
    });
    const Vec2 start = GetTransform().Position();
    // A text placed at (10, 200) ends at (10, 250).
    _moveInterp.Interpolate(
        start, start + Vec2{0, RISE}, RISE_TIME, [this](Vec2 pos) { GetTransform().SetPosition(pos); }, {},
        INTERPOLATE_TYPE_SIN_ACEL);
}

void ScoreFly::SetScore(std::int64_t score) {
    if (_isDestroy || Object().IsDestroyed()) {
        return;
    }
    _score = score;
    ShowScore();
}

void ScoreFly::ShowScore() {
    if (!_text) {
        return;
    }
    // Zero is no gain: it gets no plus sign and takes _decColor. A negative number brings its own
    // minus.
    const bool isGain = _score > 0;
    _text->SetText(isGain ? "+" + std::to_string(_score) : std::to_string(_score));
    _text->SetColor(isGain ? _incColor : _decColor);
}

void ScoreFlyMarker::Describe(Schema<ScoreFlyMarker>& schema) {
    schema.Field("isWorld", &ScoreFlyMarker::_isWorld);
    schema.Field("target", &ScoreFlyMarker::_target);
}

Vec2 ScoreFlyMarker::UIPos() const {
    const Vec2 pos = GetTransform().Position();
    return _isWorld ? _coordConverter->MainToUI(pos) : pos;
}

void ScoreFlyMarker::OnStart() {
    _scoreMarkerManager->Push(Ref<IScoreFlyMarker>(this));
}

void ScoreFlyMarker::OnDestroy() {
    if (_scoreMarkerManager) {
        _scoreMarkerManager->Pop(Ref<IScoreFlyMarker>(this));
    }
}

Ref<IScoreFlyMarker> ScoreFlyMarkerManager::TryGetMarker(eMarkerTarget target) const {
    // An inactive marker is passed over, so a later active one with the same target is returned
    // instead.
    for (const Ref<IScoreFlyMarker>& marker : _markers) {
        if (marker && marker->IsActive() && marker->Target() == target) {
            return marker;
        }
    }
    return {};
}

void ScoreFlyMarkerManager::Push(Ref<IScoreFlyMarker> marker) {
    const bool isKnown = std::ranges::find(_markers, marker) != _markers.end();
    if (!Assert::Check(!isKnown, "Marker already exist")) {
        return;
    }
    _markers.push_back(std::move(marker));
}

void ScoreFlyMarkerManager::Pop(const Ref<IScoreFlyMarker>& marker) {
    // Removing an unknown marker changes nothing.
    std::erase(_markers, marker);
}

void CardMovePositionTracker::Clear() {
    // Each getter returns nullopt again until its own setter is next called.
    _lastMovePosition.reset();
    _lastRotatePosition.reset();
}

}  // namespace ottra::game::score
