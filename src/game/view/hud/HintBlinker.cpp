/*
 * Drives the picture's alpha along a cosine for a fixed time, then removes this component and
 * leaves the picture in place.
 */
#include "game/view/hud/HintBlinker.h"

#include <cmath>

#include "base/Assert.h"
#include "engine/Time.h"
#include "engine/draw/Drawable.h"
#include "engine/schema/Schema.h"

namespace ottra::game {

void HintBlinker::Describe(Schema<HintBlinker>& schema) {
    schema.Field("sprite", &HintBlinker::_sprite);
}

void HintBlinker::OnWake() {
    Assert::Check(static_cast<bool>(_sprite), "");
}

void HintBlinker::OnFrame() {
    constexpr float END_TIME = BLINK_COUNT / BLINK_FREQUENCY;
    _time += Time::Delta();
    const bool isDone = _time >= END_TIME;
    if (isDone) {
        // Clamping to 0.5 s, two whole waves at 4 a second, makes the last frame's cosine 1, so
        // the picture ends at full alpha however late that frame comes.
        _time = END_TIME;
    }
    if (_sprite) {
        const float wave = 0.5f + 0.5f * std::cos(2 * PI * BLINK_FREQUENCY * _time);
        _sprite->SetColor(Color::WHITE.WithAlpha(BLINK_MIN_INTENCITY + wave * (1 - BLINK_MIN_INTENCITY)));
    }
    if (isDone) {
        DestroyComponent();
    }
}

}  // namespace ottra::game
