/*
 * Reads one layer of a state graph into an AnimationSet. A LayerReader goes over the nodes twice:
 * first it adds the states, along with clips they spell out themselves, then the transitions,
 * whose targets it turns from names into indexes. Triggers and parameters belong to the whole
 * graph, so layers that use the same name share one index.
 */
#include "engine/animation/GraphReader.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Numbers.h"
#include "engine/animation/ClipReader.h"
#include "engine/schema/FieldCodec.h"

namespace ottra {
namespace {

using eTest = StateCondition::eTest;

constexpr std::pair<std::string_view, eTest> TESTS[] = {
    {"==", eTest::EQUAL}, {"!=", eTest::UNEQUAL}, {"below", eTest::LESS}, {"above", eTest::GREATER}};

// Gives the name's index and adds the name if it is new. With "a" and "b" there, "b" gives 1 and
// "c" is added as 2. First use is thus what declares a trigger or a parameter.
int Declare(std::vector<std::string>& names, std::string_view name) {
    const int index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (index == Count(names)) {
        names.emplace_back(name);
    }
    return index;
}

// Serves for a single layer, since Read moves the finished layer out of it.
class LayerReader {
public:
    explicit LayerReader(AnimationSet& set) : _set(set) {}

    AnimationLayer Read(const DataNode& node) {
        node.RejectAttributesBut({"name", "weight"});
        _layer.name = node.Value("name");
        _layer.weight = ParseFieldOr(node, "weight", 1.0f);
        if (node.children.empty()) {
            node.place.Fail("a layer needs a <state>");
        }
        // All states first, since a transition may lead to one further down.
        for (const DataNode& child : node.children) {
            AddState(child);
        }
        // AddState adds exactly one state for a child or throws, so a child's index is also its
        // state's.
        for (int state = 0; state < Count(node.children); ++state) {
            AddTransitions(node.children[state], state);
        }
        return std::move(_layer);
    }

private:
    void AddState(const DataNode& node) {
        if (node.tag != "state") {
            node.place.Fail("expected <state>");
        }
        node.RejectAttributesBut({"name", "clip", "length", "loop", "on", "if", "then"});
        const std::string& name = node.Require("name").value;
        if (std::ranges::count(_layer.states, name, &AnimationState::name) > 0) {
            node.place.Fail(fmt::format("there is a state '{}' already", name));
        }
        // A length or any child other than "go" means that the state spells out its own clip,
        // which ReadClip adds under the state's name. A state with nothing but "go" children adds
        // none.
        if (node.Find("length") || std::ranges::count(node.children, "go", &DataNode::tag) < Count(node.children)) {
            ReadClip(node, _set);
        }

        const DataAttribute* named = node.Find("clip");
        // Without a "clip" attribute the state's own name is tried, which finds the clip just read
        // or an earlier one of that name. Finding none is an error only if the clip was named;
        // otherwise the state has no clip. Clips must be in the set before a layer that uses them.
        const Clip* clip = _set.FindClip(named ? named->value : name);
        if (named && !clip) {
            named->place.Fail(fmt::format("there is no clip '{}'", named->value));
        }
        // Kept as an index, because later states may add clips and so move the vector's contents.
        _layer.states.push_back(
            {name, clip ? std::optional(static_cast<int>(clip - _set.clips.data())) : std::nullopt});
    }

    void AddTransitions(const DataNode& node, int state) {
        auto& own = _layer.states[state].transitions;
        // On the state itself, these describe ways into it from any state, so they go to the
        // layer's list and not to the state's own.
        if (node.Find("on") || node.Find("if")) {
            AddWaysTo(state, node, _layer.fromAnyState);
        }
        for (const DataNode& child : node.children) {
            if (child.tag == "go") {
                child.RejectAttributesBut({"to", "on", "if", "atEnd"});
                AddWaysTo(FindState(child.Require("to")), child, own);
            }
        }
        if (const DataAttribute* next = node.Find("then")) {
            // The same as a "go" with "atEnd" and no trigger or condition, placed after the
            // written ones.
            own.push_back({.target = FindState(*next), .waitsForClipEnd = true});
        }
    }

    /// One transition for each trigger in `on`, or a single one when there are none.
    void AddWaysTo(int target, const DataNode& node, std::vector<StateTransition>& transitions) {
        // The target, condition and end flag are shared: an "on" of "Hit Fall" gives two
        // transitions that differ in their trigger alone.
        StateTransition transition{.target = target, .waitsForClipEnd = ParseFieldOr(node, "atEnd", false)};
        if (const DataAttribute* condition = node.Find("if")) {
            transition.condition = ReadCondition(*condition);
        }
        for (const std::string& trigger : SplitWords(node.Value("on"))) {
            transition.trigger = Declare(_set.graph.triggers, trigger);
            transitions.push_back(transition);
        }
        // Still unset only if "on" named no trigger.
        if (!transition.trigger) {
            transitions.push_back(transition);
        }
    }

    /// "Name", "!Name" or "Name test number".
    StateCondition ReadCondition(const DataAttribute& attribute) {
        const auto words = SplitWords(attribute.value);
        auto& parameters = _set.graph.parameters;
        if (words.size() == 1) {
            const bool isNegated = words[0].starts_with('!');
            // Both forms leave out the number, so the test is against the condition's default: a
            // bare name must differ from it, a negated one must equal it.
            return {Declare(parameters, words[0].substr(isNegated ? 1 : 0)), isNegated ? eTest::EQUAL : eTest::UNEQUAL};
        }
        // "Speed above 2.5" gives the index of Speed, GREATER and 2.5. An unknown sign or a wrong
        // count of words falls through to the failure below.
        for (const auto& [sign, test] : TESTS) {
            if (words.size() == 3 && words[1] == sign) {
                return {Declare(parameters, words[0]), test,
                        ParseField<float>(words[2], FieldContext(attribute.place))};
            }
        }
        attribute.place.Fail("a condition is 'Name', '!Name', or a name, one of == != below above, and a number");
    }

    // Looks through this layer's states alone, and relies on all of them having been added.
    int FindState(const DataAttribute& name) const {
        const auto found = std::ranges::find(_layer.states, name.value, &AnimationState::name);
        if (found == _layer.states.end()) {
            name.place.Fail(fmt::format("this layer has no state '{}'", name.value));
        }
        return static_cast<int>(found - _layer.states.begin());
    }

    AnimationSet& _set;
    AnimationLayer _layer;
};

}  // namespace

// The layer joins the graph once it is read in full, so one that fails is not added.
void ReadLayer(const DataNode& node, AnimationSet& set) {
    set.graph.layers.push_back(LayerReader(set).Read(node));
}

}  // namespace ottra
