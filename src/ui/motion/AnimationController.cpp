/*
 * Passes triggers and parameters to the object's `Animator`, and holds at most one callback
 * waiting for a named state. `SetTrigger` clears stale triggers, stores the callback and only then
 * fires the trigger. When the animator reports that state, the callback leaves the waiting slot
 * and runs a frame later on a routine.
 */
#include "ui/motion/AnimationController.h"

#include "base/Assert.h"
#include "engine/animation/Animator.h"

namespace ottra {

void AnimationController::OnWake() {
    GetAnimator().OnStateEntered().Subscribe(this, &AnimationController::OnStateEnter);
}

void AnimationController::SetTrigger(std::string_view trigger, const Triggers& triggersForReset) {
    // The empty state name means that no callback is wanted.
    SetTrigger(trigger, "", {}, triggersForReset);
}

void AnimationController::SetTrigger(std::string_view trigger, std::string_view clbkAnimationState,
                                     std::function<void()> clbk, const Triggers& triggersForReset) {
    // Leaving here also skips the resets, and a callback that was already waiting stays.
    if (!Object().IsActiveInHierarchy()) {
        return;
    }
    // `std::as_const` gives both pointers the same type, without which the list would not compile.
    for (const Triggers* stale : {&triggersForReset, &std::as_const(_resetTriggers)}) {
        for (const std::string& name : *stale) {
            ResetTrigger(name);
        }
    }
    // Without a state name the slot is left alone, so a plain trigger does not cancel an earlier
    // callback.
    if (!clbkAnimationState.empty()) {
        // Stored before the trigger fires, so that the state's entry cannot come too early to be
        // noticed. The name is copied because the view may not outlive the call.
        _waiting = Trigger{std::string(clbkAnimationState), std::move(clbk)};
    }
    GetAnimator().SetTrigger(trigger);
}

void AnimationController::ResetTrigger(std::string_view trigger) {
    GetAnimator().ResetTrigger(trigger);
}

void AnimationController::ResetTheseTriggersAtEverySetTrigger(std::string trigger, const Triggers& otherTriggers) {
    // The list only grows, and the names in it are reset before every later trigger, including one
    // of the same name.
    _resetTriggers.push_back(std::move(trigger));
    _resetTriggers.insert(_resetTriggers.end(), otherTriggers.begin(), otherTriggers.end());
}

void AnimationController::SetParam(std::string_view param, bool value) {
    GetAnimator().SetBool(param, value);
}

void AnimationController::SetParam(std::string_view param, int value) {
    GetAnimator().SetInt(param, value);
}

void AnimationController::SetParam(std::string_view param, float value) {
    GetAnimator().SetFloat(param, value);
}

void AnimationController::SetLayerWeight(std::string_view layer, float weight) {
    GetAnimator().SetLayerWeight(layer, weight);
}

bool AnimationController::AnimatorEnable() const {
    return GetAnimator().IsEnabled();
}

void AnimationController::SetAnimatorEnable(bool isEnabled) {
    GetAnimator().SetEnabled(isEnabled);
}

float AnimationController::GetAnimationLength(std::string_view animationName) const {
    const std::optional<float> length = GetAnimator().ClipLength(animationName);
    Assert::Check(length.has_value(), "Not found animation clip: {}", animationName);
    return length.value_or(0);
}

void AnimationController::OnStateEnter(std::string_view state) {
    // Entering other states on the way leaves the callback waiting.
    if (_waiting && _waiting->state == state) {
        // The slot is emptied first, so the callback can itself set a trigger with a new callback.
        // From here on, a later `SetTrigger` can no longer replace this one.
        StartRoutine(CallNextFrame(std::exchange(_waiting, std::nullopt)->callback));
    }
}

// Taken by value, because the routine outlives the caller's argument once it has suspended.
Routine AnimationController::CallNextFrame(std::function<void()> callback) {
    co_await NextFrame{};
    if (callback) {
        callback();
    }
}

Animator& AnimationController::GetAnimator() const {
    // Looked up at each call and dereferenced unchecked, so the object must carry an `Animator`.
    return *GetComponent<Animator>();
}

}  // namespace ottra
