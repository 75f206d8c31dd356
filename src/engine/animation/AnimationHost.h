#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace ottra {

class ClipRig;
class FieldContext;
struct AnimationSet;
template <class T>
struct FieldCodec;

/// Reads an animation file's name, and checks the file against the objects that it is to move.
template <>
struct FieldCodec<const AnimationSet*> {
    static const AnimationSet* Parse(std::string_view text, const FieldContext& context);
};

/// What `Animator` and `ClipPlayer` share: a file of clips that moves the objects from this one down, after each
/// frame's updates and routines. Disabling the component freezes the pose.
class AnimationHost : public Component {
public:
    static void Describe(Schema<AnimationHost>& schema);

    ~AnimationHost() override;

    /// The file's name, without folder and ending.
    const std::string& FileName() const;
    bool HasClip(std::string_view name) const { return ClipLength(name).has_value(); }
    /// Seconds; absent when there is no such clip.
    std::optional<float> ClipLength(std::string_view name) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

protected:
    AnimationHost();

    const AnimationSet& Animations() const;
    /// Made on first use, which is when the pose at rest is taken.
    const ClipRig& Rig();

private:
    virtual void Advance(float seconds) = 0;

    /// Poses at once, or an object made in this frame would be drawn once as its layout has it.
    void OnStart() final { Advance(0); }
    void OnLateFrame() final;

    const AnimationSet* _set = nullptr;
    float _speed = 1;
    bool _isUnscaled = false;  ///< Goes on while the game is paused.
    std::unique_ptr<ClipRig> _rig;
};

}  // namespace ottra
