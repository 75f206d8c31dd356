/*
 * Turns a share of the time into a share of the way, by one formula for each ease; BACK and SPRING
 * exceed 1 on the way.
 */
#include "engine/animation/Easing.h"

#include "engine/Math.h"

namespace ottra {

float Ease(eEase ease, float t) {
    constexpr float OVERSHOOT = 1.7f;  // About a tenth of the way.
    constexpr float SWINGS = 3.5f * PI;
    constexpr float BOUNCES = 2.5f * PI;

    const float left = 1 - t;
    switch (ease) {
        case eEase::SMOOTH: return t * t * (3 - 2 * t);
        case eEase::LINEAR: return t;
        case eEase::IN: return t * t;
        case eEase::OUT: return 1 - left * left;
        case eEase::BACK: return 1 + left * left * (OVERSHOOT - (OVERSHOOT + 1) * left);
        case eEase::SPRING: return 1 - left * left * left * std::cos(SWINGS * t);
        // Touches the key where t * t is 0.2, 0.6 and 1, so the bounces get shorter.
        case eEase::BOUNCE: return 1 - left * std::abs(std::cos(BOUNCES * t * t));
        case eEase::STEP: return t < 1 ? 0 : 1;
    }
    return t;
}

}  // namespace ottra
