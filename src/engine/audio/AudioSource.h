#pragma once

#include <memory>

#include "engine/resources/AudioClip.h"
#include "engine/scene/Component.h"

namespace ottra {

/// Plays one clip at a time, by the real clock whatever the time scale. Disabling it stops the clip.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    const AudioClipPtr& Clip() const { return _clip; }
    /// Another clip than the present one stops what is playing.
    void SetClip(AudioClipPtr clip);

    bool IsLooped() const { return _isLooped; }
    /// Counts from the next time that the clip starts from its beginning.
    void SetLooped(bool isLooped) { _isLooped = isLooped; }

    /// 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// Goes on from where it was paused, or else starts from the beginning. Does nothing without a clip.
    void Play();
    void Pause();
    /// Also rewinds.
    void Stop() { _voice.reset(); }
    /// False while paused, and from the clip's end on, also on a machine without sound.
    bool IsPlaying() const { return _voice && _voice->IsPlaying(); }

private:
    void OnDisable() override { Stop(); }

    AudioClipPtr _clip;
    bool _isLooped = false;
    float _volume = 1;
    std::unique_ptr<platform::Voice> _voice;
};

}  // namespace ottra
