#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/animation/AnimationHost.h"
#include "engine/animation/Playback.h"
#include "engine/animation/StateGraph.h"

namespace ottra {

/// Runs the state graph of an animation file. What is set here takes effect after this frame's updates and routines.
/// Deactivating the object sends every layer back to its first state. Setting an unknown name logs a warning.
class Animator final : public AnimationHost {
public:
    static void Describe(Schema<Animator>& schema);

    /// Stays set until a transition uses it. Triggers set in one frame are used in the order in which they were set.
    void SetTrigger(std::string_view name);
    /// An unknown name is passed over in silence.
    void ResetTrigger(std::string_view name);
    bool HasTrigger(std::string_view name) const;

    /// Every parameter begins as false or 0.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);

    /// 1 shows the layer's clips in full; less blends them with the pose at rest, and 0 writes nothing.
    void SetLayerWeight(std::string_view layer, float weight);
    /// Sends the layer that has this state into it, whatever the transitions say.
    void Play(std::string_view state);

    /// On any layer.
    bool IsInState(std::string_view state) const;
    /// Raised with the state's name whenever a layer enters one, its first included.
    const Event<std::string_view>& OnStateEntered() const { return _onStateEntered; }

private:
    struct LayerRun {
        std::optional<int> state;
        std::optional<int> forcedState = 0;
        float weight = 1;
        Playback playback;
    };

    /// On first use, since code may set things before the object has ever been active.
    void Prepare();
    void WarnOfUnknown(std::string_view kind, std::string_view name) const;
    void SetTriggerByName(const std::string& name) { SetTrigger(name); }

    void OnDisable() override;
    void Advance(float seconds) override;
    /// False when no layer had anywhere to go.
    bool TakeTransitions();
    const StateTransition* ChooseTransition(const AnimationLayer& layer, const LayerRun& run) const;
    bool IsOpen(const StateTransition& transition, const LayerRun& run) const;
    void Enter(int layer, int state);

    std::vector<LayerRun> _layers;
    std::vector<float> _parameters;
    std::vector<int> _triggers;  ///< Those that are set, oldest first.
    Event<std::string_view> _onStateEntered;
};

}  // namespace ottra
