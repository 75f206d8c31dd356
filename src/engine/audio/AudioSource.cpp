#include "engine/audio/AudioSource.h"

#include <utility>

#include "engine/schema/Schema.h"
#include "platform/Platform.h"

namespace ottra {

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::_clip);
    schema.Field("loop", &AudioSource::_isLooped);
    schema.Field("volume", &AudioSource::_volume);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip != _clip) {
        Stop();
        _clip = std::move(clip);
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (_voice) {
        _voice->SetVolume(_volume);
    }
}

void AudioSource::Play() {
    if (_voice && _voice->IsPaused()) {
        _voice->Resume();
    } else if (_clip) {
        _voice = platform::Current().audio.Play(_clip->file, _isLooped, _volume);
    }
}

void AudioSource::Pause() {
    if (_voice) {
        _voice->Pause();
    }
}

}  // namespace ottra
