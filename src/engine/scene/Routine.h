#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace ottra {

class RoutineTask;

// What a routine can `co_await`, besides another `Routine` and a `RoutineHandle`.

/// Goes on after the next frame's updates.
struct NextFrame {};
/// Goes on after drawing: in this frame, unless that moment has passed.
struct EndOfFrame {};
/// Goes on after the next fixed step.
struct FixedStep {};
/// Scaled time. Never goes on in the same frame, even after zero seconds.
struct Seconds {
    float value = 0;
};
/// Time that passes even while the game is paused.
struct UnscaledSeconds {
    float value = 0;
};
/// Goes on at once if the condition holds, else asks again once a frame.
struct Until {
    std::function<bool()> condition;
};

/// Names a started routine without keeping it alive. Awaiting it goes on when that routine has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    /// Ends the routine and destroys its locals. One stopped from inside itself runs on to its next wait.
    /// Does nothing when it is not running.
    void Stop() const;

private:
    friend class RoutineTask;

    std::weak_ptr<RoutineTask> _task;
};

/// A coroutine that is spread over frames:
///
///     Routine Lamp::Blink(int times) {
///         for (int i = 0; i < times; ++i) {
///             _glow->SetActive(i % 2 == 0);
///             co_await Seconds{0.2f};
///         }
///     }
///
/// It does nothing until it is given to `Component::StartRoutine` or awaited by another routine, of which it then
/// becomes a part. Take parameters by value, and never make a capturing lambda a routine: both would dangle.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class RoutineTask;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// The compiler's side of a routine.
class Routine::promise_type {
public:
    struct Pause {
        promise_type& promise;
        bool isOver = false;

        bool await_ready() const noexcept { return isOver; }
        void await_suspend(std::coroutine_handle<> /*frame*/) const noexcept {}
        /// Passes on what an awaited routine threw.
        void await_resume() const;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception();

    Pause await_transform(NextFrame wait);
    Pause await_transform(EndOfFrame wait);
    Pause await_transform(FixedStep wait);
    Pause await_transform(Seconds wait);
    Pause await_transform(UnscaledSeconds wait);
    Pause await_transform(Until wait);
    Pause await_transform(const RoutineHandle& other);
    Pause await_transform(Routine inner);

private:
    friend class RoutineTask;

    RoutineTask* _task = nullptr;
};

}  // namespace ottra
