/*
 * Times sounds by the clock and passes them to a mixer when there is one. Audio::Play gives the
 * voice a track, null in a silent game, and the voice steers it by setting the track's fields.
 * _endTime and _pausedAt alone decide whether a voice is playing.
 */
#include "platform/Audio.h"

#include <limits>

#include "base/Log.h"
#include "engine/Math.h"
#include "platform/Clock.h"
#include "platform/Mixer.h"
#include "platform/OggFile.h"

namespace ottra::platform {

std::optional<SoundFile> SoundFile::Open(const std::filesystem::path& path) {
    OggFile file(path);
    if (!file.IsOpen()) {
        return std::nullopt;
    }
    return SoundFile{path, ov_time_total(file.Handle(), -1)};
}

// A looped sound ends at infinity, which Resume can add to without changing it.
Voice::Voice(const Clock& clock, double seconds, bool isLooped, std::shared_ptr<MixerTrack> track)
    : _clock(clock),
      _endTime(isLooped ? std::numeric_limits<double>::infinity() : clock.Seconds() + seconds),
      _track(std::move(track)) {}

Voice::~Voice() {
    if (_track) {
        _track->isCutOff = true;
    }
}

bool Voice::IsPlaying() const {
    return !IsPaused() && _clock.Seconds() < _endTime;
}

// A second pause is ignored, so _pausedAt keeps the moment of the first.
void Voice::Pause() {
    if (!IsPlaying()) {
        return;
    }
    _pausedAt = _clock.Seconds();
    if (_track) {
        _track->isPaused = true;
    }
}

void Voice::Resume() {
    if (!IsPaused()) {
        return;
    }
    // Moves the end by the length of the pause: an end at 110, paused at 104 and resumed at 107,
    // becomes 113.
    _endTime += _clock.Seconds() - *_pausedAt;
    _pausedAt.reset();
    if (_track) {
        _track->isPaused = false;
    }
}

void Voice::SetVolume(float volume) {
    if (_track) {
        _track->volume = Clamp01(volume);
    }
}

Audio::Audio(const Clock& clock, bool isAudible) : _clock(clock) {
    if (!isAudible) {
        return;
    }
    _mixer = std::make_unique<Mixer>();
    if (!_mixer->OpenDevice()) {
        Log::Info("No sound device was found; the game will be silent");
        _mixer.reset();
    }
}

Audio::~Audio() = default;

std::unique_ptr<Voice> Audio::Play(const SoundFile& sound, bool isLooped, float volume) {
    auto track = _mixer ? _mixer->Play(sound.path, isLooped, Clamp01(volume)) : nullptr;
    return std::make_unique<Voice>(_clock, sound.seconds, isLooped, std::move(track));
}

void Audio::SetMuted(bool isMuted) {
    if (_mixer) {
        _mixer->SetMuted(isMuted);
    }
}

}  // namespace ottra::platform
