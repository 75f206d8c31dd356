#pragma once

#include <vector>

#include "engine/animation/Clip.h"

namespace ottra {

class ClipRig;

/// Plays one clip at a time on a rig. Once a clip has ended, nothing more is written.
/// Posing and events call into the game, which may well start another clip on this playback.
class Playback {
public:
    /// `clip` may be null, for none. A clip that is cut short is first put in its last pose, without its events.
    void Start(const ClipRig& rig, const Clip* clip, bool isLooped);
    /// Leaves the pose as it is.
    void Drop();
    /// Moves on without the events in between.
    void SkipTo(float time);
    /// Moves on, poses the rig and calls the events passed. `weight` blends from the pose at rest to the clip's.
    void Advance(const ClipRig& rig, float seconds, float weight = 1);

    /// Null for none.
    const Clip* Current() const { return _clip; }
    bool IsRunning() const { return _clip && (_isLooped || !_hasPassedEnd); }
    /// True for no clip, and for a looped one after its first round.
    bool HasPassedEnd() const { return !_clip || _hasPassedEnd; }

private:
    struct TrackState {
        TrackValue found{};  ///< What the channel held when the clip began.
        int lastKey = -1;    ///< Of a text track: the key written last.
    };

    void Pose(const ClipRig& rig);
    void CallEventsUpTo(const ClipRig& rig, float time);

    const Clip* _clip = nullptr;
    std::vector<TrackState> _tracks;
    float _time = 0;
    float _weight = 1;
    int _nextEvent = 0;
    int _generation = 0;  ///< Counts starts, to notice one that happens inside a call into the game.
    bool _isLooped = false;
    bool _hasPassedEnd = false;
};

}  // namespace ottra
