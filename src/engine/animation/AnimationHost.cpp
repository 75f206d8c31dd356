/*
 * Ties a component to its animation file and drives it by the frame's time. The file is looked up
 * and tried against the object while the field is parsed; the rig that is used later is made by
 * the first call of Rig and kept. Each late frame hands the elapsed seconds to the derived class.
 */
#include "engine/animation/AnimationHost.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/animation/ClipRig.h"
#include "engine/schema/Schema.h"

namespace ottra {

const AnimationSet* FieldCodec<const AnimationSet*>::Parse(std::string_view text, const FieldContext& context) {
    const AnimationSet& set = Engine::Get().Animations().Get(text, context.Place());
    try {
        // Built only for its errors, which are then reported at the field that names the file.
        const ClipRig trial(set, context.Holder());
    } catch (const DataError& error) {
        context.Fail(error.what());
    }
    return &set;
}

AnimationHost::AnimationHost() = default;

// Defined here because unique_ptr needs the complete ClipRig to delete it.
AnimationHost::~AnimationHost() = default;

void AnimationHost::Describe(Schema<AnimationHost>& schema) {
    schema.Required("file", &AnimationHost::_set);
    schema.Field("speed", &AnimationHost::_speed);
    schema.Field("unscaled", &AnimationHost::_isUnscaled);
}

const std::string& AnimationHost::FileName() const {
    return Animations().name;
}

std::optional<float> AnimationHost::ClipLength(std::string_view name) const {
    const Clip* clip = Animations().FindClip(name);
    return clip ? std::optional(clip->length) : std::nullopt;
}

const AnimationSet& AnimationHost::Animations() const {
    if (!_set) {
        throw std::logic_error("No animation file was given");
    }
    return *_set;
}

const ClipRig& AnimationHost::Rig() {
    if (!_rig) {
        _rig = std::make_unique<ClipRig>(Animations(), Object());
    }
    return *_rig;
}

void AnimationHost::OnLateFrame() {
    // A negative speed counts as 0, so clips never run backwards.
    Advance(std::max(_speed, 0.0f) * (_isUnscaled ? Time::UnscaledDelta() : Time::Delta()));
}

}  // namespace ottra
