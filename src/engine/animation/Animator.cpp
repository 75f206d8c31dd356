/*
 * Runs one state machine per layer, all sharing the same parameters and triggers. Setters only
 * record what is wanted; Advance first plays the current clips, then calls TakeTransitions in
 * rounds until no layer moves, the component is off or the limit is reached. A round chooses for
 * every layer, spends the triggers, then enters the new states. The start, Play and the reset on
 * deactivation all go through forcedState, so Enter is the one place where a state changes.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <functional>

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/animation/AnimationSet.h"
#include "engine/schema/Schema.h"

namespace ottra {
namespace {

/// Bounds a ring of empty states that lead into one another.
constexpr int MAX_TRANSITIONS_PER_FRAME = 8;

template <class List, class Value, class Projection = std::identity>
std::optional<int> IndexOf(const List& list, const Value& value, Projection projection = {}) {
    const auto found = std::ranges::find(list, value, projection);
    return found != list.end() ? std::optional(static_cast<int>(found - list.begin())) : std::nullopt;
}

bool Holds(const StateCondition& condition, float value) {
    switch (condition.test) {
        case StateCondition::eTest::EQUAL: return value == condition.value;
        case StateCondition::eTest::UNEQUAL: return value != condition.value;
        case StateCondition::eTest::LESS: return value < condition.value;
        case StateCondition::eTest::GREATER: return value > condition.value;
    }
    return false;
}

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Inherit<AnimationHost>();
    schema.Handler("SetTrigger", &Animator::SetTriggerByName);
}

void Animator::SetTrigger(std::string_view name) {
    if (const auto trigger = IndexOf(Animations().graph.triggers, name)) {
        // Erasing first keeps a single entry per trigger and makes it the newest: setting A, B, A
        // leaves B, A.
        std::erase(_triggers, *trigger);
        _triggers.push_back(*trigger);
    } else {
        WarnOfUnknown("trigger", name);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto trigger = IndexOf(Animations().graph.triggers, name)) {
        std::erase(_triggers, *trigger);
    }
}

bool Animator::HasTrigger(std::string_view name) const {
    return IndexOf(Animations().graph.triggers, name).has_value();
}

void Animator::SetFloat(std::string_view name, float value) {
    Prepare();
    if (const auto parameter = IndexOf(Animations().graph.parameters, name)) {
        _parameters[*parameter] = value;
    } else {
        WarnOfUnknown("parameter", name);
    }
}

void Animator::SetLayerWeight(std::string_view layer, float weight) {
    Prepare();
    if (const auto index = IndexOf(Animations().graph.layers, layer, &AnimationLayer::name)) {
        _layers[*index].weight = Clamp01(weight);
    } else {
        WarnOfUnknown("layer", layer);
    }
}

void Animator::Play(std::string_view state) {
    Prepare();
    for (int layer = 0; layer < Count(_layers); ++layer) {
        if (const auto index = IndexOf(Animations().graph.layers[layer].states, state, &AnimationState::name)) {
            // Replaces a state that is still pending, so a call before the first frame keeps the
            // layer from entering its state 0.
            _layers[layer].forcedState = index;
            return;
        }
    }
    WarnOfUnknown("state", state);
}

bool Animator::IsInState(std::string_view state) const {
    // False before the first Prepare, as there are no layers yet. A forced state does not count
    // until Enter has run.
    for (int layer = 0; layer < Count(_layers); ++layer) {
        if (_layers[layer].state && Animations().graph.layers[layer].states[*_layers[layer].state].name == state) {
            return true;
        }
    }
    return false;
}

void Animator::Prepare() {
    // The layers are filled once and then keep their number, so a LayerRun reference stays valid
    // while an event handler calls back into this class.
    if (_layers.empty()) {
        for (const AnimationLayer& layer : Animations().graph.layers) {
            _layers.push_back({.weight = layer.weight});
        }
        _parameters.resize(Animations().graph.parameters.size());
    }
}

void Animator::WarnOfUnknown(std::string_view kind, std::string_view name) const {
    Log::Warning("The animations '{}' on '{}' have no {} '{}'", FileName(), Object().Path(), kind, name);
}

void Animator::OnDisable() {
    // Switching off just the component keeps triggers and states, so that it resumes where it
    // stopped. Parameters and layer weights survive in both cases.
    if (!Object().IsActiveInHierarchy()) {
        _triggers.clear();
        for (LayerRun& run : _layers) {
            run.forcedState = 0;
        }
    }
}

void Animator::Advance(float seconds) {
    Prepare();
    for (LayerRun& run : _layers) {
        // A layer with a forced state is about to start another clip, so its old one does not play
        // on.
        if (!run.forcedState) {
            run.playback.Advance(Rig(), seconds, run.weight);
        }
    }
    // A clip's event may have switched this off.
    for (int round = 0; round < MAX_TRANSITIONS_PER_FRAME && IsActiveAndEnabled() && TakeTransitions(); ++round) {
    }
}

bool Animator::TakeTransitions() {
    // Every layer chooses before any trigger is spent, so that one trigger can move several of them.
    std::vector<std::pair<int, StateTransition>> chosen;
    // Must be read before the loop, which clears the forced states. While one layer is forced, the
    // others stay put for this round and set triggers are kept for the next.
    const bool isAnyForced =
        std::ranges::any_of(_layers, [](const LayerRun& run) { return run.forcedState.has_value(); });
    for (int layer = 0; layer < Count(_layers); ++layer) {
        if (const auto forced = std::exchange(_layers[layer].forcedState, std::nullopt)) {
            chosen.emplace_back(layer, StateTransition{.target = *forced});
        } else if (const auto* open =
                       isAnyForced ? nullptr : ChooseTransition(Animations().graph.layers[layer], _layers[layer])) {
            chosen.emplace_back(layer, *open);
        }
    }
    // Spent before Enter, so that a trigger set by a listener during Enter lasts into the next
    // round. A forced transition has no trigger and erases nothing.
    for (const auto& [layer, transition] : chosen) {
        std::erase(_triggers, transition.trigger);
    }
    for (const auto& [layer, transition] : chosen) {
        Enter(layer, transition.target);
    }
    return !chosen.empty();
}

const StateTransition* Animator::ChooseTransition(const AnimationLayer& layer, const LayerRun& run) const {
    const StateTransition* best = nullptr;
    const auto rank = [this](const StateTransition& transition) {
        // If trigger 4 was set before trigger 2, their transitions rank 0 and 1, and one without a
        // trigger ranks 2, behind both.
        return IndexOf(_triggers, transition.trigger).value_or(Count(_triggers));
    };
    const auto consider = [&](const StateTransition& transition) {
        // The strict comparison leaves a tie to the transition considered first, so those from any
        // state beat the state's own, and list order decides the rest.
        if (IsOpen(transition, run) && (!best || rank(transition) < rank(*best))) {
            best = &transition;
        }
    };
    for (const StateTransition& transition : layer.fromAnyState) {
        // A mere condition would start its state over in every frame.
        if (transition.trigger || transition.target != run.state) {
            consider(transition);
        }
    }
    // The state is present here: a layer that has not entered one still has its forced state, and
    // TakeTransitions then does not call this method.
    std::ranges::for_each(layer.states[*run.state].transitions, consider);
    return best;
}

bool Animator::IsOpen(const StateTransition& transition, const LayerRun& run) const {
    // Trigger, condition and clip end must all agree; one that the transition does not have counts
    // as met. A transition with none of them is open at once.
    return (!transition.trigger || IndexOf(_triggers, *transition.trigger)) &&
           (!transition.condition || Holds(*transition.condition, _parameters[transition.condition->parameter])) &&
           (!transition.waitsForClipEnd || run.playback.HasPassedEnd());
}

void Animator::Enter(int layer, int state) {
    const AnimationState& entered = Animations().graph.layers[layer].states[state];
    const Clip* clip = entered.clip ? &Animations().clips[*entered.clip] : nullptr;
    LayerRun& run = _layers[layer];
    run.state = state;
    // A state may have no clip; the playback then starts with null and unlooped.
    run.playback.Start(Rig(), clip, clip && clip->isLooped);
    // Advance has already played the layers for this frame, so zero seconds apply the new clip now
    // without moving it on.
    run.playback.Advance(Rig(), 0, run.weight);
    // Raised last, so that a listener finds the new state in place. If it calls Play, the next
    // round takes that up.
    _onStateEntered.Raise(entered.name);
}

}  // namespace ottra
