/*
 * Plays one clip on a rig. Start notes the values that the tracks set out from, and Advance moves
 * the time, writes the pose and then calls the events passed. Writes and calls can reach code that
 * starts or drops a clip, so Drop raises `_generation`, and the loops here stop as soon as it
 * differs from the one they began with.
 */
#include "engine/animation/Playback.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Numbers.h"
#include "engine/animation/ClipRig.h"

namespace ottra {
namespace {

TrackValue Blend(const TrackValue& from, const TrackValue& to, float share) {
    TrackValue blend;
    for (std::size_t i = 0; i < blend.size(); ++i) {
        // The share may lie outside 0 to 1 for eases that overshoot, and the result then goes past
        // `to`.
        blend[i] = std::lerp(from[i], to[i], share);
    }
    return blend;
}

/// -1 before the first key.
int LastKeyReached(const Track& track, float time) {
    return static_cast<int>(std::ranges::upper_bound(track.keys, time, {}, &TrackKey::time) - track.keys.begin()) - 1;
}

// Holds the last value after the last key. Before the first key it sets out from `found` at time
// 0: with 4 found and a linear first key of 10 at 0.5, time 0.25 gives 7.
TrackValue Sample(const Track& track, float time, const TrackValue& found) {
    const int reached = LastKeyReached(track, time);
    if (reached + 1 == Count(track.keys)) {
        return track.keys.back().value;
    }
    const TrackKey& next = track.keys[reached + 1];
    const float setOut = reached < 0 ? 0 : track.keys[reached].time;
    return Blend(reached < 0 ? found : track.keys[reached].value, next.value,
                 Ease(next.ease, InverseLerp(setOut, next.time, time)));
}

}  // namespace

void Playback::Start(const ClipRig& rig, const Clip* clip, bool isLooped) {
    // Read before the old clip is wound up, so that a track without a first key goes on from what the player sees.
    std::vector<TrackState> tracks;
    for (int i = 0; clip && i < Count(clip->tracks); ++i) {
        tracks.push_back({rig.Read(clip->tracks[i].channel)});
    }
    // A clip cut short is put into its final pose, so that its tracks don't stay halfway. Its
    // remaining events aren't called.
    if (IsRunning()) {
        _time = _clip->length;
        _isLooped = false;
        _hasPassedEnd = true;
        Pose(rig);
    }

    Drop();
    _clip = clip;
    _tracks = std::move(tracks);
    // A clip of length 0 can't loop, as Advance would take a remainder by zero.
    _isLooped = isLooped && clip && clip->length > 0;
}

void Playback::Drop() {
    ++_generation;
    _clip = nullptr;
    _time = 0;
    _nextEvent = 0;
    _hasPassedEnd = false;
}

void Playback::SkipTo(float time) {
    _time = time;
    // Events before `time` are skipped uncalled; one exactly at it is still called by the next
    // Advance.
    while (_clip && _nextEvent < Count(_clip->events) && _clip->events[_nextEvent].time < time) {
        ++_nextEvent;
    }
}

void Playback::Advance(const ClipRig& rig, float seconds, float weight) {
    if (!IsRunning()) {
        return;
    }
    const int generation = _generation;
    const float reached = _time + seconds;
    const bool passesEnd = reached >= _clip->length;
    _hasPassedEnd |= passesEnd;
    // With a length of 2, going on by 1 from 1.5 reaches 2.5: a looped clip wraps to 0.5, another
    // stops at 2.
    _time = passesEnd && _isLooped ? std::fmod(reached, _clip->length) : std::min(reached, _clip->length);
    _weight = weight;
    Pose(rig);

    if (generation == _generation) {
        // Takes the unwrapped time, so that events near the end are called before a loop starts
        // over. Those at the start of the new round follow with the next step.
        CallEventsUpTo(rig, reached);
    }
    if (generation == _generation && passesEnd && _isLooped) {
        _nextEvent = 0;
    }
}

void Playback::Pose(const ClipRig& rig) {
    const int generation = _generation;
    // At a weight of 0 nothing is written, though time and events go on.
    for (int i = 0; generation == _generation && _weight > 0 && i < Count(_tracks); ++i) {
        const Track& track = _clip->tracks[i];
        if (rig.Animations().channels[track.channel].kind != eTrackValue::TEXT) {
            rig.Write(track.channel, Blend(rig.AtRest(track.channel), Sample(track, _time, _tracks[i].found), _weight));
        } else if (const int key = LastKeyReached(track, _time);
                   std::exchange(_tracks[i].lastKey, key) != key && key >= 0) {
            // Written when the key changes and not at each step, which spares parsing the text
            // again.
            rig.WriteText(track.channel, track.keys[key].text);
        }
    }
}

void Playback::CallEventsUpTo(const ClipRig& rig, float time) {
    const int generation = _generation;
    const auto& events = _clip->events;
    while (generation == _generation && _nextEvent < Count(events) && events[_nextEvent].time <= time) {
        // The index moves on before the call, which may start another clip with its own count.
        rig.Call(events[_nextEvent++].call);
    }
}

}  // namespace ottra
