/*
 * Ties the channels and calls of an AnimationSet to the objects of one tree. The constructor
 * resolves them once, in the set's order, so that a channel's or call's index also finds its
 * target or wires here. Read and Write then carry values between TrackValue and the object's
 * transform, its active switch or a component. Rest values are taken at construction, which should
 * therefore come before anything animates the tree. The set is held by reference and must outlive
 * the rig.
 */
#include "engine/animation/ClipRig.h"

#include <fmt/format.h>

#include "base/Numbers.h"
#include "engine/Engine.h"
#include "engine/draw/Drawable.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra {
namespace {

using enum eTrackProperty;

TrackValue ValueOf(Vec2 vector) {
    return {vector.x, vector.y};
}
TrackValue ValueOf(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}
Vec2 VectorOf(const TrackValue& value) {
    return {value[0], value[1]};
}
Color ColorOf(const TrackValue& value) {
    return {value[0], value[1], value[2], value[3]};
}

bool NeedsComponent(eTrackProperty property) {
    return property == ALPHA || property == COLOR || property == FIELD;
}

// A field needs the first component whose type has the channel's name. Alpha prefers a CanvasGroup
// over a Drawable, while colour takes a Drawable alone. Gives null if there is none, which Bind
// reports.
Component* FindComponentFor(const Channel& channel, const SceneObject& object) {
    if (channel.property == FIELD) {
        for (Component& component : object.Components()) {
            const ComponentType* type = Engine::Get().Registry().FindTypeOf(component);
            if (type && type->name == channel.component->name) {
                return &component;
            }
        }
        return nullptr;
    }
    Component* group = channel.property == ALPHA ? object.FindComponent<CanvasGroup>() : nullptr;
    return group ? group : object.FindComponent<Drawable>();
}

SceneObject& Outermost(SceneObject& object) {
    return object.Parent() ? Outermost(*object.Parent()) : object;
}

// With a rest of 0 there is no ratio, and 1 stands in for it; Write multiplies by the same rest,
// so the scale stays 0. Otherwise 3 over a rest of 2 gives 1.5.
float Ratio(float value, float rest) {
    return rest != 0 ? value / rest : 1;
}

}  // namespace

ClipRig::ClipRig(const AnimationSet& set, SceneObject& root) : _set(set) {
    for (const Channel& channel : set.channels) {
        _targets.push_back(Bind(channel, root));
        // Read looks the channel up in `_targets`, so the target must be in place before its rest
        // value can be read.
        _targets.back().rest = Read(Count(_targets) - 1);
    }
    for (const DataAttribute& call : set.calls) {
        // Calls are resolved with the topmost ancestor as the last part of their context, where
        // Bind gives the rig's own root.
        _calls.push_back(Wire::Parse(call.value, nullptr, FieldContext(call.place, root, Outermost(root))));
    }
}

// The counterpart of Write: what it gives for a property can be written back to the same effect.
// An absent object, a missing component and a text field all read as zeros.
TrackValue ClipRig::Read(int channel) const {
    const Target& target = _targets[channel];
    if (!target.object) {
        return {};
    }
    const Transform::Pose& pose = target.object->GetTransform().GetPose();
    const Transform::Pose& rest = target.restPose;
    switch (_set.channels[channel].property) {
        case AT: return ValueOf(pose.anchoredPosition);
        case X: return {pose.anchoredPosition.x};
        case Y: return {pose.anchoredPosition.y};
        case ROTATION: return {pose.rotation};
        case SCALE: return ValueOf(pose.scale);
        case SCALE_X: return {pose.scale.x};
        case SCALE_Y: return {pose.scale.y};
        case SIZE: return ValueOf(pose.sizeDelta);
        // MOVE, TURN and GROW are measured from the pose at rest, so one clip suits objects that
        // stand in different places.
        case MOVE: return ValueOf(pose.anchoredPosition - rest.anchoredPosition);
        case TURN: return {pose.rotation - rest.rotation};
        case GROW: return {Ratio(pose.scale.x, rest.scale.x), Ratio(pose.scale.y, rest.scale.y)};
        // The object's own switch, whatever its parents are, since that is what SetActive changes.
        case ACTIVE: return {target.object->IsActiveSelf() ? 1.0f : 0.0f};
        case ALPHA:
        case COLOR:
        case FIELD: break;
    }
    return target.component ? ReadComponent(_set.channels[channel], *target.component) : TrackValue{};
}

void ClipRig::Write(int channel, const TrackValue& value) const {
    const Target& target = _targets[channel];
    if (!target.object) {
        return;
    }
    Transform& transform = target.object->GetTransform();
    const Transform::Pose& rest = target.restPose;
    switch (_set.channels[channel].property) {
        case AT: return transform.SetAnchoredPosition(VectorOf(value));
        // The other axis keeps its present value, so that "x" and "y" can run as separate tracks.
        // The same goes for the two scales.
        case X: return transform.SetAnchoredPosition({value[0], transform.AnchoredPosition().y});
        case Y: return transform.SetAnchoredPosition({transform.AnchoredPosition().x, value[0]});
        case ROTATION: return transform.SetLocalRotation(value[0]);
        case SCALE: return transform.SetLocalScale(VectorOf(value));
        case SCALE_X: return transform.SetLocalScale({value[0], transform.LocalScale().y});
        case SCALE_Y: return transform.SetLocalScale({transform.LocalScale().x, value[0]});
        case SIZE: return transform.SetSizeDelta(VectorOf(value));
        // With a rest x of 100, a value of 20 puts the object at 120. Building on the rest and not
        // on the present position keeps repeated writes from adding up.
        case MOVE: return transform.SetAnchoredPosition(rest.anchoredPosition + VectorOf(value));
        case TURN: return transform.SetLocalRotation(rest.rotation + value[0]);
        case GROW: return transform.SetLocalScale(rest.scale * VectorOf(value));
        // Playback blends with the rest value by weight, so values between 0 and 1 occur. An
        // object that rests inactive stays so at a weight of 0.4 and comes on above 0.5.
        case ACTIVE: return target.object->SetActive(value[0] > 0.5f);
        case ALPHA:
        case COLOR:
        case FIELD: break;
    }
    if (target.component) {
        WriteComponent(_set.channels[channel], *target.component, value);
    }
}

void ClipRig::WriteText(int channel, const std::string& text) const {
    if (Component* component = _targets[channel].component.Get()) {
        const Channel& written = _set.channels[channel];
        // Parsed straight into the live field. Text channels come only from component fields, so
        // `field` is set here.
        written.field->ops->parse(written.field->address(SchemaOwner(*component)), text, FieldContext(written.place));
        component->OnFieldAnimated();
    }
}

void ClipRig::Call(int call) const {
    for (const Wire& wire : _calls[call]) {
        // A wire without a target is passed over, and the others of the same call still go out.
        if (wire.target) {
            wire.Call(nullptr);
        }
    }
}

ClipRig::Target ClipRig::Bind(const Channel& channel, SceneObject& root) {
    // An empty target makes Read give zeros and Write do nothing. Being optional excuses just a
    // missing object: one that is there but lacks the needed component still fails below.
    if (channel.isOptional && !root.FindDescendant(DataFolder::ShortName(channel.path))) {
        return {};
    }
    SceneObject& object = FieldContext(channel.place, root, root).FindObject(channel.path);
    Target target{.object = &object, .restPose = object.GetTransform().GetPose()};
    if (NeedsComponent(channel.property)) {
        target.component = FindComponentFor(channel, object);
        if (!target.component) {
            channel.place.Fail(fmt::format("'{}' has no {}", object.Path(),
                                           channel.component ? channel.component->name : "component to tint or fade"));
        }
    }
    return target;
}

TrackValue ClipRig::ReadComponent(const Channel& channel, const Component& component) {
    if (channel.property != FIELD) {
        if (const auto* drawable = dynamic_cast<const Drawable*>(&component)) {
            return channel.property == COLOR ? ValueOf(drawable->GetColor()) : TrackValue{drawable->Alpha()};
        }
        // FindComponentFor gives nothing but a Drawable or a CanvasGroup for alpha and colour, so
        // what isn't a Drawable must be a group.
        return {static_cast<const CanvasGroup&>(component).Alpha()};
    }
    const void* field = channel.field->address(SchemaOwner(component));
    // KindOf derived the kind from the field's type, which is what makes these casts right. A new
    // kind needs its case both here and in WriteComponent.
    switch (channel.kind) {
        case eTrackValue::NUMBER: return {*static_cast<const float*>(field)};
        case eTrackValue::VECTOR: return ValueOf(*static_cast<const Vec2*>(field));
        case eTrackValue::COLOR: return ValueOf(*static_cast<const Color*>(field));
        default: return {};
    }
}

void ClipRig::WriteComponent(const Channel& channel, Component& component, const TrackValue& value) {
    if (channel.property != FIELD) {
        if (auto* drawable = dynamic_cast<Drawable*>(&component)) {
            // Clamped because eases such as BACK and SPRING run past their key.
            return channel.property == COLOR ? drawable->SetColor(ColorOf(value))
                                             : drawable->SetAlpha(Clamp01(value[0]));
        }
        return static_cast<CanvasGroup&>(component).SetAlpha(value[0]);
    }
    void* field = channel.field->address(SchemaOwner(component));
    switch (channel.kind) {
        case eTrackValue::NUMBER: *static_cast<float*>(field) = value[0]; break;
        case eTrackValue::VECTOR: *static_cast<Vec2*>(field) = VectorOf(value); break;
        case eTrackValue::COLOR: *static_cast<Color*>(field) = ColorOf(value); break;
        default: break;
    }
    // The value went into memory without passing a setter, so the component has to be told.
    component.OnFieldAnimated();
}

}  // namespace ottra
