#pragma once

#include <cstdint>

namespace ottra {

/// The frame's times, in seconds. They stand still within a frame. The wall clock is the platform's.
class Time {
public:
    static constexpr float FIXED_DELTA = 0.02f;
    /// A longer frame counts as this long, so that a stall does not skip an animation.
    static constexpr float MAX_DELTA = 1.0f / 3;

    /// The length of this frame times `Scale()`.
    static float Delta() { return _state.delta; }
    static float UnscaledDelta() { return _state.unscaledDelta; }

    /// The sum of all `Delta()`s since launch.
    static double Now() { return _state.now; }
    static double UnscaledNow() { return _state.unscaledNow; }
    static double SinceSceneLoad() { return _state.now - _state.sceneLoadedAt; }
    /// Frames begun since launch.
    static std::int64_t Frame() { return _state.frame; }

    /// 1 is normal speed and 0 pauses. A change shows from the next frame on.
    static float Scale() { return _state.scale; }
    static void SetScale(float scale);

private:
    friend class Engine;
    friend class SceneManager;

    struct State {
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        double now = 0;
        double unscaledNow = 0;
        double fixedNow = 0;
        double sceneLoadedAt = 0;
        std::int64_t frame = 0;
    };

    static void Reset();
    static void BeginFrame(float seconds);
    /// True for as long as another fixed step fits into the time that has passed.
    static bool TakeFixedStep();
    static void MarkSceneLoad() { _state.sceneLoadedAt = _state.now; }

    static State _state;
};

}  // namespace ottra
