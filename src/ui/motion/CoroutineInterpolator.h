#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/Component.h"
#include "ui/motion/Interpolations.h"

namespace ottra {

/// Moves one value at a time along an easing curve, on a routine of its owner:
///
///     CoroutineInterpolator _fade{this};
///     _fade.Interpolate(0, 1, 0.3f, [this](float alpha) { _group->SetAlpha(alpha); }, onDone, INTERPOLATE_TYPE_4SIN);
///
/// The start value is reported inside the call, and one more at the end of each frame. With no duration the end value
/// and the completion come inside the call. Either callback may be empty.
///
/// Starting a motion drops the one before, which then never completes. So does deactivating or destroying the owner,
/// and so does destroying the interpolator: callbacks may capture `this` without a guard.
class CoroutineInterpolator {
public:
    enum class eTime { TIME_SCALED, TIME_UNSCALED, TIME_FIXED };

    using Callback = std::function<void()>;
    /// Numbers of any type move as `float`; vectors and colours as themselves.
    template <class T>
    using Value = std::conditional_t<std::is_arithmetic_v<T>, float, T>;

    explicit CoroutineInterpolator(Component* owner);
    CoroutineInterpolator(const CoroutineInterpolator&) = delete;
    CoroutineInterpolator& operator=(const CoroutineInterpolator&) = delete;
    ~CoroutineInterpolator();

    /// The handle can be awaited; it ends when the motion completes or is dropped.
    template <class T>
    RoutineHandle Interpolate(T from, Value<T> to, float time, std::function<void(Value<T>)> onProgress,
                              Callback onComplete = {}, eInterpolation curve = INTERPOLATE_TYPE_LINEAR) {
        return Start(time, Eased<Value<T>>(from, to, std::move(onProgress), curve), std::move(onComplete));
    }

    /// A motion of nothing: it replaces and is replaced like any other.
    RoutineHandle Timer(float time, Callback onComplete);

    /// Drops the running motion without a word.
    void Skip();
    /// Reports the running motion's end value and completes it now.
    void ForcedComplete();

    float GetTimeScale() const;
    void SetTimeScale(float timeScale);
    /// Scaled time is the default.
    void SetScaledTime();
    void SetUnscaledTime();
    void SetFixedTime();

    /// A motion on scaled time that nothing but its owner's end can stop.
    template <class T>
    static RoutineHandle InterpolateUnmanaged(Component* owner, T from, Value<T> to, float time,
                                              std::function<void(Value<T>)> onProgress, Callback onComplete = {},
                                              eInterpolation curve = INTERPOLATE_TYPE_LINEAR) {
        return StartUnmanaged(owner, time, Eased<Value<T>>(from, to, std::move(onProgress), curve),
                              std::move(onComplete));
    }
    static RoutineHandle TimerUnmanaged(Component* owner, float time, Callback onComplete);

private:
    class Motion;
    struct Channel;
    /// Takes the progress from 0 to 1.
    using Report = std::function<void(float)>;

    template <class T>
    static Report Eased(T from, T to, std::function<void(T)> onProgress, eInterpolation curve) {
        if (!onProgress) {
            return {};
        }
        return [=, onProgress = std::move(onProgress)](float progress) {
            onProgress(Interpolations::Interpolate(from, to, progress, curve));
        };
    }

    RoutineHandle Start(float time, Report report, Callback onComplete);
    static RoutineHandle StartUnmanaged(Component* owner, float time, Report report, Callback onComplete);
    static Routine Run(std::shared_ptr<Channel> channel, std::shared_ptr<Motion> motion);

    Ref<Component> m_Owner;
    std::shared_ptr<Channel> _channel;
};

}  // namespace ottra
