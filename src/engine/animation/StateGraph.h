#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ottra {

/// A test of one parameter. Bools are the numbers 0 and 1.
struct StateCondition {
    enum class eTest { EQUAL, UNEQUAL, LESS, GREATER };

    int parameter = 0;
    eTest test = eTest::UNEQUAL;
    float value = 0;
};

/// Is taken as soon as all that it asks for holds.
struct StateTransition {
    int target = 0;
    std::optional<int> trigger;
    std::optional<StateCondition> condition;
    bool waitsForClipEnd = false;
};

struct AnimationState {
    std::string name;
    std::optional<int> clip;  ///< A state without one leaves the pose as it is.
    std::vector<StateTransition> transitions;
};

/// One state machine, which begins in its first state. A file's layers run side by side, the later over the earlier.
struct AnimationLayer {
    std::string name;
    float weight = 1;
    std::vector<AnimationState> states;
    std::vector<StateTransition> fromAnyState;
};

struct StateGraph {
    std::vector<std::string> triggers;
    std::vector<std::string> parameters;
    std::vector<AnimationLayer> layers;
};

}  // namespace ottra
