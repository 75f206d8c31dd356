/*
 * Runs one level button: it fades between the locked and open looks, shows the stars and turns
 * pointer events into level taps. A press is pieced together from the button's own collider events
 * and the scene-wide mouse events, each with a flag, and an open level's click counts only while
 * both flags are up. A drag drops the global flag at once, but a release drops the flags a frame
 * later, so a click that follows the release within the same frame still finds them.
 */
#include "map/MapLevel.h"

#include <algorithm>
#include <string>

#include "engine/draw/SpriteRenderer.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/InputLock.h"

namespace ottra::map {
namespace {

constexpr float INSTANT = 0.0001f;  ///< Seconds; a fade no longer than this is applied at once.

bool IsInputFree() {
    return InputLock::IsGestureEnabled() && InputLock::IsGuiEnabled();
}

}  // namespace

void MapLevel::Describe(Schema<MapLevel>& schema) {
    schema.Field("level", &MapLevel::_level);
    schema.Required("button", &MapLevel::_button);
    schema.Required("buttonDisable", &MapLevel::_buttonDisable);
    schema.Required("levelText", &MapLevel::_levelText);
    schema.Required("oneStar", &MapLevel::_oneStar);
    schema.Required("twoStar", &MapLevel::_twoStar);
    schema.Required("threeStar", &MapLevel::_threeStar);
}

void MapLevel::OnWake() {
    const std::string text = std::to_string(_level);
    // Set through its own reference, so the main label gets its number even if the search below
    // does not come across it.
    _levelText->SetText(text);
    for (const Ref<Label>& label : Object().GetComponentsInChildren<Label>()) {
        label->SetText(text);
    }
}

void MapLevel::OnStart() {
    _globalMouseDownCatcher->OnMouseDown().Subscribe(this, &MapLevel::OnGlobalMouseDown);
    _globalMouseDownCatcher->OnMouseUp().Subscribe(this, &MapLevel::OnGlobalMouseUp);
    _globalMouseDownCatcher->OnMouseDrag().Subscribe(this, &MapLevel::OnGlobalMouseDrag);
}

void MapLevel::Activate(bool enable, float time) {
    // A new button starts active and locked, so a first call with `enable` false changes nothing.
    if (_isActive && enable == _isEnable) {
        return;
    }
    // Read before `_isActive` is overwritten. The number fades in only on a return from
    // `Deactivate`; otherwise it is already visible and would flicker.
    const bool wasDeactivated = !_isActive;
    _isEnable = enable;
    _isActive = true;
    if (time <= INSTANT) {
        _alphaInterp.Skip();
        SetLookAlpha(1, wasDeactivated);
        return;
    }
    _alphaInterp.Interpolate(0.0f, 1.0f, time, [this, wasDeactivated](float a) { SetLookAlpha(a, wasDeactivated); });
}

void MapLevel::SetLookAlpha(float a, bool wasDeactivated) {
    // On opening, the locked look fades out as the open one fades in; on locking, both fade in
    // together. At a = 0.25 it gets 0.75 or 0.25.
    _buttonDisable->SetAlpha(_isEnable ? 1 - a : a);
    _button->SetAlpha(a);
    if (wasDeactivated) {
        _levelText->SetAlpha(a);
    }
}

void MapLevel::Deactivate(float time) {
    // Cleared before the early return, so presses on the button stop counting even when there is
    // nothing to fade.
    _isEnable = false;
    if (!_isActive) {
        return;
    }
    _isActive = false;
    auto apply = [this](float a) {
        _buttonDisable->SetAlpha(a);
        _button->SetAlpha(a);
        _levelText->SetAlpha(a);
    };
    if (time <= INSTANT) {
        _alphaInterp.Skip();
        apply(0);
        return;
    }
    _alphaInterp.Interpolate(1.0f, 0.0f, time, apply);
}

void MapLevel::ShowStars(int count) {
    // The count starts at 0, so a level without stars passes straight through, and repeated
    // updates do not replay the fade.
    if (count == _starCount) {
        return;
    }
    _starCount = count;
    Ref<SceneObject> chosen;
    if (count >= 3) {
        chosen = _threeStar;
    } else if (count == 2) {
        chosen = _twoStar;
    } else if (count == 1) {
        chosen = _oneStar;
    }
    for (const Ref<SceneObject>& display : {_oneStar, _twoStar, _threeStar}) {
        display->SetActive(false);
    }
    if (!chosen) {
        return;
    }
    chosen->SetActive(true);
    std::vector<Ref<Drawable>> parts;
    for (const Ref<SpriteRenderer>& sprite : chosen->GetComponentsInChildren<SpriteRenderer>()) {
        parts.emplace_back(sprite);
    }
    for (const Ref<Label>& label : chosen->GetComponentsInChildren<Label>()) {
        parts.emplace_back(label);
    }
    // The callback holds its own list, and checks each part because one may be gone before the
    // fade ends.
    _alphaInterp.Interpolate(0.0f, 1.0f, STAR_FADE_TIME, [parts](float a) {
        for (const Ref<Drawable>& part : parts) {
            if (part) {
                part->SetAlpha(a);
            }
        }
    });
}

void MapLevel::OnColliderDown() {
    if (!_isMouseDown && _isEnable && IsInputFree()) {
        _isMouseDown = true;
        TryPressEffect();
    }
}

void MapLevel::OnGlobalMouseDown() {
    // Stops the clearing left over from the last release, which would otherwise wipe out this new
    // press a frame later.
    _pendingRelease.Stop();
    _isGlobalMouseDown = true;
    TryPressEffect();
}

void MapLevel::OnGlobalMouseUp() {
    _pendingRelease = StartRoutine(ClearGlobalPressNextFrame());
}

Routine MapLevel::ClearGlobalPressNextFrame() {
    co_await NextFrame{};
    _isGlobalMouseDown = false;
}

// Called from both press handlers, as either may run first; the second one to arrive starts the
// growth.
void MapLevel::TryPressEffect() {
    if (_isMouseDown && _isGlobalMouseDown) {
        ScaleTo(PRESSED_SCALE);
    }
}

void MapLevel::ScaleTo(float scale) {
    // Starts at the present scale: a button let go at 1.1 shrinks from there instead of jumping to
    // 1.2.
    _scaleInterp.Interpolate(
        GetTransform().LocalScale().x, scale, SCALE_TIME, [this](float s) { GetTransform().SetLocalScale(s); }, {},
        INTERPOLATE_TYPE_SIN_DECEL);
}

void MapLevel::OnColliderUp() {
    if (!_isEnable) {
        return;
    }
    ScaleTo(1);
    StartRoutine(ClearPressNextFrame());
}

Routine MapLevel::ClearPressNextFrame() {
    co_await NextFrame{};
    _isMouseDown = false;
}

void MapLevel::OnColliderClick() {
    // The input locks were already checked when `OnColliderDown` set `_isMouseDown`. A locked
    // level never gets that flag from a press, so its branch checks them here.
    if (_isEnable && _isMouseDown && _isGlobalMouseDown) {
        _onLevelClick.Raise(*this);
    }
    if (!_isEnable && IsInputFree() && _isGlobalMouseDown) {
        _onDisabledLevelClick.Raise(*this);
    }
}

}  // namespace ottra::map
