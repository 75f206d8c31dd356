#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/Easing.h"
#include "engine/schema/DataNode.h"

namespace ottra {

struct ComponentType;
struct FieldInfo;

/// A number, a vector or a colour; unused places are zero.
using TrackValue = std::array<float, 4>;

enum class eTrackProperty {
    AT,
    X,
    Y,
    ROTATION,
    SCALE,
    SCALE_X,
    SCALE_Y,
    SIZE,
    MOVE,  ///< Added to the position at rest.
    TURN,  ///< Added to the rotation at rest.
    GROW,  ///< Multiplies the scale at rest.
    ALPHA,
    COLOR,
    ACTIVE,
    FIELD,  ///< A described field of a component.
};

/// What a track's keys hold. A switch and a text change at the key; the others blend.
enum class eTrackValue { NUMBER, VECTOR, COLOR, SWITCH, TEXT };

/// One property of one object below the animated one. The clips of a file share their channels.
struct Channel {
    std::string path;
    eTrackProperty property = eTrackProperty::AT;
    eTrackValue kind = eTrackValue::NUMBER;
    const ComponentType* component = nullptr;  ///< For `FIELD`.
    const FieldInfo* field = nullptr;          ///< For `FIELD`.
    bool isOptional = false;                   ///< The object need not be there.
    DataPlace place;
};

struct TrackKey {
    float time = 0;
    TrackValue value{};
    std::string text;
    eEase ease = eEase::SMOOTH;  ///< Of the way that leads to this key.
};

/// Before its first key a track sets out from whatever value it finds.
struct Track {
    int channel = 0;
    std::vector<TrackKey> keys;  ///< At least one, in order of time.
};

struct ClipEvent {
    float time = 0;
    int call = 0;  ///< Into the file's list of calls.
};

struct Clip {
    std::string name;
    float length = 0;  ///< Seconds.
    bool isLooped = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

}  // namespace ottra
