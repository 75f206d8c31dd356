/*
 * Turns clip names into requests and runs them one at a time on the host's rig through a single
 * Playback. Play replaces what runs, Queue lines up behind it, and Advance moves time on and then
 * begins the next request once the current clip has passed its end. The opening clip starts from
 * Advance while it is due, and beginning or clearing anything cancels it.
 */
#include "engine/animation/ClipPlayer.h"

#include <fmt/format.h>

#include "engine/animation/AnimationSet.h"
#include "engine/schema/Schema.h"
#include "platform/Platform.h"

namespace ottra {

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
    schema.Inherit<AnimationHost>();
    schema.Field("play", &ClipPlayer::_openingClip);
    schema.Field("randomPhase", &ClipPlayer::_hasRandomPhase);
    schema.Handler("Play", &ClipPlayer::PlayByName);
    schema.Check([](const ClipPlayer& player, const FieldContext& context) {
        if (!player._openingClip.empty() && !player.HasClip(player._openingClip)) {
            context.Fail(fmt::format("'{}' has no clip '{}'", player.FileName(), player._openingClip));
        }
    });
}

void ClipPlayer::Play(std::string_view clip, std::optional<bool> isLooped) {
    // Looked up before anything is dropped, so that an unknown name throws and leaves the current
    // clip and the queue alone.
    const Request request = Find(clip, isLooped);
    _queue.clear();
    Begin(request);
}

void ClipPlayer::Queue(std::string_view clip, std::optional<bool> isLooped) {
    if (IsPlaying()) {
        _queue.push_back(Find(clip, isLooped));
    } else {
        Begin(Find(clip, isLooped));
    }
}

void ClipPlayer::Clear() {
    _isOpeningDue = false;
    _queue.clear();
    _playback.Drop();
}

ClipPlayer::Request ClipPlayer::Find(std::string_view clip, std::optional<bool> isLooped) const {
    const Clip* found = Animations().FindClip(clip);
    if (!found) {
        throw DataError(fmt::format("The animations '{}' have no clip '{}'", FileName(), clip));
    }
    return {found, isLooped.value_or(found->isLooped)};
}

void ClipPlayer::Begin(const Request& request) {
    _isOpeningDue = false;
    _playback.Start(Rig(), request.clip, request.isLooped);
    // A step of zero shows the first pose and calls the events at time 0.
    _playback.Advance(Rig(), 0);
}

void ClipPlayer::OnDisable() {
    // Made due again when the object itself is off, not when just this component is disabled.
    _isOpeningDue |= !Object().IsActiveInHierarchy();
}

void ClipPlayer::Advance(float seconds) {
    if (_isOpeningDue && !_openingClip.empty()) {
        Play(_openingClip);
        if (_hasRandomPhase) {
            _playback.SkipTo(platform::Current().random.Range(0.0f, ClipLength(_openingClip).value_or(0)));
        }
    }

    // An event called during the step may start another clip or clear this one; the old clip then
    // doesn't count as ended.
    const Clip* running = _playback.IsRunning() ? _playback.Current() : nullptr;
    _playback.Advance(Rig(), seconds);
    const bool hasEnded = running && running == _playback.Current() && !_playback.IsRunning();
    if (!_queue.empty() && _playback.HasPassedEnd()) {
        // Copied and taken out before it begins, since the new clip's events at time 0 may change
        // the queue.
        const Request next = _queue.front();
        _queue.erase(_queue.begin());
        Begin(next);
    }
    if (hasEnded) {
        _onClipEnded.Raise(running->name);
    }
}

}  // namespace ottra
