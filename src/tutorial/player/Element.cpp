/*
 * Places, follows and fades one piece of the overlay. Positions from SetPos and from a followed
 * marker both go through MoveTo, which scales them and records the result, and OnFrame holds the
 * element to that record. SetScaleFactor has to come before any placement, because MoveTo uses the
 * factor of the moment.
 */
#include "tutorial/player/Element.h"

#include <limits>

#include "engine/layout/CanvasGroup.h"
#include "engine/schema/Schema.h"
#include "tutorial/ITutorialMarkerQMButton.h"

namespace ottra::tutorial {

void Element::Describe(Schema<Element>& schema) {
    schema.Field("alphaGroup", &Element::_alphaGroup);
}

void Element::OnWake() {
    if (_alphaGroup) {
        _interp.Interpolate(0.0f, 1.0f, FADE_TIME, [this](float alpha) { SetAlpha(alpha); });
    }
}

void Element::SetAlpha(float alpha) {
    if (_alphaGroup) {
        _alphaGroup->SetAlpha(alpha);
    }
}

void Element::SetPos(Vec2 pos) {
    MoveTo(pos);
}

void Element::MoveTo(Vec2 pos) {
    // The element's depth is only stored, and a world position keeps it.
    _placedAt = pos * _scaleFactor;
    GetTransform().SetPosition(*_placedAt);
}

void Element::SetObservableObject(Ref<ITutorialMarkerQMButton> marker) {
    _observableObj = std::move(marker);
    _isObserving = true;
    // Infinitely far from any finite spot, so the next OnFrame sees a move and places the element.
    _lastObserverPos = Vec2(std::numeric_limits<float>::infinity());
}

void Element::SetScaleFactor(float scaleFactor) {
    _scaleFactor = scaleFactor;
    const Vec2 scale = GetTransform().LocalScale();
    // Multiplies the scale already there, so a second call would compound the size.
    GetTransform().SetLocalScale(scale * scaleFactor);
}

void Element::ShowAfter(float delay) {
    if (!_alphaGroup || _isDestroying) {
        return;
    }
    SetAlpha(0);
    _interp.Timer(delay,
                  [this] { _interp.Interpolate(0.0f, 1.0f, FADE_TIME, [this](float alpha) { SetAlpha(alpha); }); });
}

void Element::Destroy(bool isImmedietely) {
    if (_isDestroying) {
        return;
    }
    // From here on another call does nothing, even one that asks for an immediate end, and
    // ShowAfter is refused.
    _isDestroying = true;
    if (isImmedietely || !_alphaGroup) {
        Object().Destroy();
        return;
    }
    _interp.Interpolate(
        _alphaGroup->Alpha(), 0.0f, FADE_TIME, [this](float alpha) { SetAlpha(alpha); },
        [this] { Object().Destroy(); });
}

void Element::OnFrame() {
    if (_isObserving) {
        // A marker whose button is gone stands at the origin.
        const Vec2 pos = _observableObj ? _observableObj->Pos() : Vec2();
        if (IsFar(pos, _lastObserverPos)) {
            // Updated only on a follow, so slow drift adds up until it passes the threshold.
            _lastObserverPos = pos;
            MoveTo(pos);
        }
    }
    // A new screen size rescales the canvas, which carries the element off its world position: put it back.
    if (_placedAt && IsFar(GetTransform().Position(), *_placedAt)) {
        GetTransform().SetPosition(*_placedAt);
    }
    OnElementFrame();
}

bool Element::IsFar(Vec2 a, Vec2 b) {
    const Vec2 move = a - b;
    // Compares squares: a move of (0.05, 0.05) gives 0.005, under 0.01, so it is not far.
    return !(Dot(move, move) <= FOLLOW_THRESHOLD * FOLLOW_THRESHOLD);
}

}  // namespace ottra::tutorial
