/*
 * Places a short text beside a world position, holds it for a set time, then fades it and switches
 * its object off. Show does the whole cycle: it fixes the position, then the tail, records the
 * resting place, sets the text, and hands the rest to the interpolator's timer. SetPresence draws
 * every stage from one alpha value, so opacity and rise cannot drift apart.
 */
#include "ui/widgets/Hint.h"

#include <algorithm>

#include "engine/draw/Camera.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/strings/LanguageStr.h"

namespace ottra {
namespace {

constexpr float TAIL_CLEARANCE = 60;  ///< Units between a tail and the end of its plate.

}  // namespace

void Hint::Describe(Schema<Hint>& schema) {
    schema.Field("showTime", &Hint::_showTime);
    schema.Field("fadeTime", &Hint::_fadeTime);
    schema.Field("scrollSize", &Hint::_scrollSize);
    schema.Field("offset", &Hint::_offset);
    schema.Field("halfWidth", &Hint::_halfWidth);
    schema.Field("tail", &Hint::_tail);
}

void Hint::OnWake() {
    _label = Object().GetComponentInChildren<Label>(eInactive::INCLUDE);
    _group = GetComponent<CanvasGroup>();
}

void Hint::Show(Vec2 target, std::string_view stringId) {
    GetTransform().SetPosition(KeptInView(target + _offset));
    if (_tail) {
        // The tail keeps clear of the plate's rounded ends.
        const float reach = std::max(0.0f, _halfWidth - TAIL_CLEARANCE);
        // Zero unless KeptInView moved the plate. With a half width of 200 the reach is 140, so a
        // plate pushed 50 units left puts its tail at +50, and a push of 180 stops at 140.
        const float along = std::clamp(target.x + _offset.x - GetTransform().Position().x, -reach, reach);
        _tail->SetLocalPosition({along, _tail->LocalPosition().y});
    }
    // SetPresence writes local positions as offsets from this one, so it must be recorded after
    // the move and before SetPresence(1) below.
    _startPosition = GetTransform().LocalPosition();
    Object().SetActive(true);
    if (!stringId.empty() && _label) {
        // A translating label would put its own text back when the language changes.
        if (const Ref<LanguageTextLabel> translated = Translator()) {
            translated->SetEnabled(false);
        }
        _label->SetStringId(stringId);
    }
    SetPresence(1);
    _alphaInterp.Timer(_showTime, [this] {
        _alphaInterp.Interpolate(
            1, 0, _fadeTime, [this](float alpha) { SetPresence(alpha); }, [this] { Object().SetActive(false); });
    });
}

std::string Hint::StringId() const {
    const Ref<LanguageStr> translated = Translator();
    return translated ? translated->Id() : std::string();
}

void Hint::SetStringId(std::string id) {
    if (const Ref<LanguageStr> translated = Translator()) {
        translated->SetId(std::move(id));
    }
}

Ref<LanguageStr> Hint::Translator() const {
    // Looked up each time, since the hint may not have woken yet.
    return Object().GetComponentInChildren<LanguageStr>(eInactive::INCLUDE);
}

Vec2 Hint::KeptInView(Vec2 position) const {
    const Camera* camera = Camera::ForLayer(Object().Layer());
    if (_halfWidth <= 0 || camera == nullptr) {
        return position;
    }
    const float left = camera->ViewportToWorld({0, 0}).x + _halfWidth;
    const float right = camera->ViewportToWorld({1, 1}).x - _halfWidth;
    // A view narrower than the plate leaves left at or beyond right, a range std::clamp does not
    // accept, so the position then stays as it is.
    if (left < right) {
        position.x = std::clamp(position.x, left, right);
    }
    return position;
}

void Hint::SetPresence(float alpha) {
    if (_group) {
        _group->SetAlpha(alpha);
    } else if (_label) {
        _label->SetAlpha(alpha);
    }
    // With the default rise of 120, an alpha of 0.25 puts the hint 90 units above its resting
    // place.
    GetTransform().SetLocalPosition(_startPosition + Vec2(0, _scrollSize * Clamp01(1 - alpha)));
}

}  // namespace ottra
