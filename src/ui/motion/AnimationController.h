#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace ottra {

class Animator;

/// Drives the `Animator` on its object: it clears stale triggers before each new one, and calls back when a state is
/// reached. While the object is switched off, triggers and their callbacks are ignored.
class AnimationController final : public Component {
public:
    using Triggers = std::vector<std::string>;

    void SetTrigger(std::string_view trigger, const Triggers& triggersForReset = {});
    /// Also calls `clbk` a frame after the state is next entered. It replaces a callback that is still waiting.
    void SetTrigger(std::string_view trigger, std::string_view clbkAnimationState, std::function<void()> clbk,
                    const Triggers& triggersForReset = {});
    void ResetTrigger(std::string_view trigger);
    void ResetTheseTriggersAtEverySetTrigger(std::string trigger, const Triggers& otherTriggers = {});

    void SetParam(std::string_view param, bool value);
    void SetParam(std::string_view param, int value);
    void SetParam(std::string_view param, float value);
    void SetLayerWeight(std::string_view layer, float weight);

    /// A disabled animator holds its pose.
    bool AnimatorEnable() const;
    void SetAnimatorEnable(bool isEnabled);
    /// Seconds; 0, with a warning, for a clip that the animator lacks.
    float GetAnimationLength(std::string_view animationName) const;

private:
    struct Trigger {
        std::string state;
        std::function<void()> callback;
    };

    void OnWake() override;
    void OnStateEnter(std::string_view state);
    static Routine CallNextFrame(std::function<void()> callback);
    Animator& GetAnimator() const;

    Triggers _resetTriggers;
    std::optional<Trigger> _waiting;
};

using IAnimationController = AnimationController;

}  // namespace ottra
