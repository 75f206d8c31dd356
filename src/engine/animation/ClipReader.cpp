/*
 * Reads one clip from its node into an AnimationSet. An attribute of a track node becomes a Track
 * with its own keys, and events are kept in order of time. Tracks and events don't hold what they
 * act on: they hold indexes into the set's channels and calls, which all its clips share. The clip
 * itself joins the set last, once its children are read and its name is known to be new.
 */
#include "engine/animation/ClipReader.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Numbers.h"
#include "engine/Engine.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra {
namespace {

struct PropertyName {
    std::string_view name;
    eTrackProperty property;
    eTrackValue kind;
};

constexpr PropertyName PROPERTIES[] = {
    {"at", eTrackProperty::AT, eTrackValue::VECTOR},
    {"x", eTrackProperty::X, eTrackValue::NUMBER},
    {"y", eTrackProperty::Y, eTrackValue::NUMBER},
    {"rotation", eTrackProperty::ROTATION, eTrackValue::NUMBER},
    {"scale", eTrackProperty::SCALE, eTrackValue::VECTOR},
    {"scaleX", eTrackProperty::SCALE_X, eTrackValue::NUMBER},
    {"scaleY", eTrackProperty::SCALE_Y, eTrackValue::NUMBER},
    {"size", eTrackProperty::SIZE, eTrackValue::VECTOR},
    {"move", eTrackProperty::MOVE, eTrackValue::VECTOR},
    {"turn", eTrackProperty::TURN, eTrackValue::NUMBER},
    {"grow", eTrackProperty::GROW, eTrackValue::VECTOR},
    {"alpha", eTrackProperty::ALPHA, eTrackValue::NUMBER},
    {"color", eTrackProperty::COLOR, eTrackValue::COLOR},
    {"active", eTrackProperty::ACTIVE, eTrackValue::SWITCH},
};

// Any type but these three, a bool included, counts as text: the field's own parser handles it and
// nothing blends it.
eTrackValue KindOf(const std::type_info& type) {
    if (type == typeid(float)) {
        return eTrackValue::NUMBER;
    }
    if (type == typeid(Vec2)) {
        return eTrackValue::VECTOR;
    }
    return type == typeid(Color) ? eTrackValue::COLOR : eTrackValue::TEXT;
}

/// The attribute's name is a property's, or "Component.field".
Channel ReadChannel(const DataAttribute& attribute) {
    const std::string& name = attribute.name;
    if (const auto* known = std::ranges::find(PROPERTIES, name, &PropertyName::name); known != std::end(PROPERTIES)) {
        return {.property = known->property, .kind = known->kind, .place = attribute.place};
    }
    const std::size_t dot = name.find('.');
    // A name without a dot looks up no component and so fails in the same way as an unknown one.
    const ComponentType* type = dot != name.npos ? Engine::Get().Registry().Find(name.substr(0, dot)) : nullptr;
    if (!type) {
        attribute.place.Fail(fmt::format("'{}' is neither a property nor a 'Component.field'", name));
    }
    const FieldInfo& field = type->schema().RequireField(name.substr(dot + 1), type->name, attribute.place);
    return {.property = eTrackProperty::FIELD,
            .kind = KindOf(field.ops->type),
            .component = type,
            .field = &field,
            .place = attribute.place};
}

// Gives the index of the channel with the same path, property and field, adding it if there is
// none. Two clips that move the "x" of one path thus get the same index, and the rig binds that
// object once for both.
int ShareChannel(const Channel& channel, std::vector<Channel>& channels) {
    const auto found = std::ranges::find_if(channels, [&channel](const Channel& other) {
        return other.path == channel.path && other.property == channel.property && other.field == channel.field;
    });
    // Taken before the push, which may invalidate `found`. At the end it equals the old size,
    // which is the new channel's index.
    const int index = static_cast<int>(found - channels.begin());
    if (found == channels.end()) {
        channels.push_back(channel);
    }
    return index;
}

// Spreads the value over the numbers of a TrackValue; a switch becomes 1 or 0. Text comes only
// from component fields, so `field` is set when the switch falls through. Its value stays empty,
// and ParseKey keeps the words themselves for ClipRig::WriteText.
TrackValue ParseValue(std::string_view text, const Channel& channel, const FieldContext& context) {
    switch (channel.kind) {
        case eTrackValue::NUMBER: return {ParseField<float>(text, context)};
        case eTrackValue::SWITCH: return {ParseField<bool>(text, context) ? 1.0f : 0.0f};
        case eTrackValue::VECTOR: {
            const auto vector = ParseField<Vec2>(text, context);
            return {vector.x, vector.y};
        }
        case eTrackValue::COLOR: {
            const auto color = ParseField<Color>(text, context);
            return {color.r, color.g, color.b, color.a};
        }
        case eTrackValue::TEXT: break;
    }
    // Only a trial, so that a misspelt sprite is found now and not in the middle of a level.
    channel.field->ops->parse(channel.field->ops->create().get(), text, context);
    return {};
}

/// "time: value ease"; a key without a time is at 0.
TrackKey ParseKey(std::string_view text, eEase usualEase, const Channel& channel, const FieldContext& context) {
    TrackKey key{.ease = usualEase};
    // Split at the first colon, so a value may hold further ones if a time stands before it.
    if (const std::size_t colon = text.find(':'); colon != text.npos) {
        key.time = ParseField<float>(text.substr(0, colon), context);
        text = text.substr(colon + 1);
    }
    text = Trim(text);
    // These can't pass through values in between, so they jump. Their last word isn't tried as an
    // ease either, which leaves a text with spaces whole.
    if (channel.kind == eTrackValue::SWITCH || channel.kind == eTrackValue::TEXT) {
        key.ease = eEase::STEP;
    } else if (const std::size_t space = text.rfind(' '); space != text.npos) {
        // The last word is cut off only if it names an ease. "0.5: 10 20 out" gives the time 0.5,
        // the value "10 20" and OUT, while in "10 20" the 20 stays in the value. The ease shapes
        // the way towards this key, not away from it.
        if (const auto ease = ParseEnum<eEase>(text.substr(space + 1))) {
            key.ease = *ease;
            text = Trim(text.substr(0, space));
        }
    }
    key.text = text;
    key.value = ParseValue(text, channel, context);
    return key;
}

void ReadTracks(const DataNode& node, Clip& clip, AnimationSet& set) {
    const std::string_view path = node.Value("of");
    const eEase usualEase = ParseFieldOr(node, "ease", eEase::SMOOTH);
    for (const DataAttribute& attribute : node.attributes) {
        if (attribute.name == "of" || attribute.name == "ease") {
            continue;
        }
        Channel channel = ReadChannel(attribute);
        // A trailing '?' marks an object that the tree may lack and isn't part of the path:
        // "door?" becomes the optional path "door".
        channel.isOptional = path.ends_with('?');
        channel.path = path.substr(0, path.size() - (channel.isOptional ? 1 : 0));

        Track& track = clip.tracks.emplace_back();
        track.channel = ShareChannel(channel, set.channels);
        for (const std::string& key : Split(attribute.value, ",")) {
            track.keys.push_back(ParseKey(key, usualEase, channel, FieldContext(attribute.place)));
        }
        // Playback finds keys by binary search, which needs this order. Equal times are allowed,
        // and the later key then wins.
        if (!std::ranges::is_sorted(track.keys, {}, &TrackKey::time)) {
            attribute.place.Fail("the keys are not in order of time");
        }
        // A written length is a minimum: with a length of 1 and a last key at 1.5, the clip lasts
        // 1.5.
        clip.length = std::max(clip.length, track.keys.back().time);
    }
}

void ReadEvent(const DataNode& node, Clip& clip, AnimationSet& set) {
    node.RejectAttributesBut({"at", "call"});
    const float time = ParseFieldOr(node, "at", 0.0f);
    // Goes in after events of the same time, so that these are called in the order of the file.
    // The count is the index that the call gets on the next line.
    clip.events.insert(std::ranges::upper_bound(clip.events, time, {}, &ClipEvent::time), {time, Count(set.calls)});
    set.calls.push_back(node.Require("call"));
    clip.length = std::max(clip.length, time);
}

}  // namespace

void ReadClip(const DataNode& node, AnimationSet& set) {
    Clip clip{.name = node.Require("name").value,
              .length = ParseFieldOr(node, "length", 0.0f),
              .isLooped = ParseFieldOr(node, "loop", false)};
    for (const DataNode& child : node.children) {
        if (child.tag == "track") {
            ReadTracks(child, clip, set);
        } else if (child.tag == "event") {
            ReadEvent(child, clip, set);
        } else if (child.tag != "go" || node.tag != "state") {
            // A "go" gets past this under a state, where LayerReader reads it as a transition.
            child.place.Fail(fmt::format("a <{}> holds no <{}>", node.tag, child.tag));
        }
    }
    // States that spell out their own clip share these names, so such a state can't repeat the
    // name of a clip already there.
    if (set.FindClip(clip.name)) {
        node.place.Fail(fmt::format("there is a clip '{}' already", clip.name));
    }
    // The vector may move its clips as it grows, so a pointer from FindClip doesn't outlast the
    // reading of another clip.
    set.clips.push_back(std::move(clip));
}

}  // namespace ottra
