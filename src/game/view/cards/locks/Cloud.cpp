/*
 * Makes drifting clouds out of a template. Create clones the template, places the copy and calls
 * Init, which fixes the centre, phase and picture; until then the late-frame step leaves the
 * object where it is. Fades run apart from the drift through one interpolator and change only the
 * renderer's colour, so a cloud can move while it fades.
 */
#include "game/view/cards/locks/Cloud.h"

#include <cmath>

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "platform/Platform.h"

namespace ottra::game::view {

void Cloud::Describe(Schema<Cloud>& schema) {
    schema.Required("spriteRenderer", &Cloud::_spriteRenderer);
    schema.Field("sprites", &Cloud::_sprites);
}

Ref<ICloud> Cloud::Create(Transform& parent, Vec2 localPos) const {
    Ref<Cloud> cloud = Clone(*this, parent);
    cloud->Object().SetActive(true);
    cloud->GetTransform().SetLocalPosition(localPos);
    cloud->GetTransform().SetLocalZ(platform::Current().random.Range(MIN_DEPTH, MAX_DEPTH));
    cloud->Init(localPos);
    return cloud;
}

void Cloud::Init(Vec2 localPos) {
    platform::Random& random = platform::Current().random;
    _isInit = true;
    _sourcePosition = localPos;
    _offset = random.Range(0.0f, 2 * PI);
    if (!_sprites.empty()) {
        // With an empty list the renderer keeps the picture it already has.
        _spriteRenderer->SetSprite(_sprites[random.Range(0, static_cast<int>(_sprites.size()))]);
    }
}

void Cloud::OnLateFrame() {
    if (!_isInit) {
        return;
    }
    const float a = static_cast<float>(Time::Now()) / DRIFT_PERIOD + _offset;
    // sin(3a) and cos(a) are never zero together, so there is always a direction to normalize. The
    // cloud therefore stays exactly DRIFT_RADIUS from its source and only the direction swings: a
    // = 0 gives (0, 1), an offset of (0, 30).
    const Vec2 drift = Normalized(Vec2(std::sin(3 * a), std::cos(a)));
    GetTransform().SetLocalPosition(_sourcePosition + DRIFT_RADIUS * drift);
}

void Cloud::FadeTo(float alpha, float time, std::function<void()> callback) {
    const Color from = _spriteRenderer->GetColor();
    _interp.Interpolate(
        from, from.WithAlpha(alpha), time, [this](Color color) { _spriteRenderer->SetColor(color); },
        std::move(callback));
}

void Cloud::PlayCreation(float time) {
    // FadeTo starts from the current colour, so the alpha has to be zero before it is called.
    _spriteRenderer->SetAlpha(0);
    FadeTo(1, time);
}

void Cloud::Destroy(float time) {
    // The object goes only in the fade's callback, so it still exists for `time` seconds after
    // this call.
    FadeTo(0, time, [this] { Object().Destroy(); });
}

void Cloud::SetSortingOrder(int sortingOrder) {
    _spriteRenderer->SetSortingOrder(sortingOrder);
}

}  // namespace ottra::game::view
