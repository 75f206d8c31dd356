#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/animation/AnimationHost.h"
#include "engine/animation/Playback.h"

namespace ottra {

/// Plays clips by name, one after another, on a tree of sprites or on anything else. An unknown name throws.
/// Where `isLooped` is not given, the clip's own `loop` holds.
class ClipPlayer final : public AnimationHost {
public:
    static void Describe(Schema<ClipPlayer>& schema);

    /// Drops what was playing or queued, and shows the clip's first pose at once.
    void Play(std::string_view clip, std::optional<bool> isLooped = {});
    /// Plays it after those before it; a looped one gives way at the end of its first round.
    void Queue(std::string_view clip, std::optional<bool> isLooped = {});
    /// Drops what was playing or queued, leaving the pose as it is.
    void Clear();

    bool IsPlaying() const { return _playback.IsRunning() || !_queue.empty(); }
    /// Raised with the name of a clip that has played to its end and is not looped.
    const Event<std::string_view>& OnClipEnded() const { return _onClipEnded; }

private:
    struct Request {
        const Clip* clip;
        bool isLooped;
    };

    Request Find(std::string_view clip, std::optional<bool> isLooped) const;
    void Begin(const Request& request);
    void PlayByName(const std::string& clip) { Play(clip); }

    void OnDisable() override;
    void Advance(float seconds) override;

    std::string _openingClip;      ///< Plays whenever the object comes on, unless code has chosen another.
    bool _hasRandomPhase = false;  ///< Keeps many copies of one looped opening clip out of step.
    bool _isOpeningDue = true;
    Playback _playback;
    std::vector<Request> _queue;
    Event<std::string_view> _onClipEnded;
};

}  // namespace ottra
