#pragma once

#include "engine/scene/Component.h"

namespace ottra {
class Drawable;
}

namespace ottra::game {

/// Blinks a hint picture twice, then takes itself off and leaves the picture as it was.
class HintBlinker final : public Component {
public:
    static constexpr int BLINK_COUNT = 2;
    static constexpr float BLINK_FREQUENCY = 4.0f;      ///< Blinks a second.
    static constexpr float BLINK_MIN_INTENCITY = 0.5f;  ///< Lowest alpha.

    static void Describe(Schema<HintBlinker>& schema);

private:
    void OnWake() override;
    void OnFrame() override;

    Ref<Drawable> _sprite;
    float _time = 0;  ///< Seconds since the blinking began.
};

}  // namespace ottra::game
