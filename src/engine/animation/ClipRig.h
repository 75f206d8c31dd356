#pragma once

#include <vector>

#include "engine/animation/AnimationSet.h"
#include "engine/scene/Component.h"
#include "engine/schema/WiredEvent.h"

namespace ottra {

/// Ties an animation file's channels and calls to one tree of objects, and remembers that tree's pose at rest.
class ClipRig {
public:
    /// Throws `DataError` when the tree lacks something that the file names.
    ClipRig(const AnimationSet& set, SceneObject& root);

    const AnimationSet& Animations() const { return _set; }

    TrackValue Read(int channel) const;
    const TrackValue& AtRest(int channel) const { return _targets[channel].rest; }
    /// These do nothing once the channel's object is gone.
    void Write(int channel, const TrackValue& value) const;
    void WriteText(int channel, const std::string& text) const;

    void Call(int call) const;

private:
    struct Target {
        Ref<SceneObject> object;
        Ref<Component> component;  ///< For a field, a colour or an alpha.
        Transform::Pose restPose;
        TrackValue rest{};
    };

    static Target Bind(const Channel& channel, SceneObject& root);
    static TrackValue ReadComponent(const Channel& channel, const Component& component);
    static void WriteComponent(const Channel& channel, Component& component, const TrackValue& value);

    const AnimationSet& _set;
    std::vector<Target> _targets;
    std::vector<std::vector<Wire>> _calls;
};

}  // namespace ottra
