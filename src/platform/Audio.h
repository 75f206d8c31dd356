#pragma once

#include <filesystem>
#include <memory>
#include <optional>

namespace ottra::platform {

class Clock;
class Mixer;
struct MixerTrack;

/// An Ogg Vorbis file. It is decoded bit by bit as it plays, so a long one costs no more memory than a short one.
struct SoundFile {
    std::filesystem::path path;
    double seconds = 0;

    /// Absent when the file is missing or is no Ogg Vorbis.
    static std::optional<SoundFile> Open(const std::filesystem::path& path);
};

/// One playing of a sound; destroying it cuts the sound off. It keeps time by the clock, not by the loudspeaker, so it
/// ends at the same moment whether or not anything is heard.
class Voice {
public:
    Voice(const Clock& clock, double seconds, bool isLooped, std::shared_ptr<MixerTrack> track);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// False while paused and after the end.
    bool IsPlaying() const;
    bool IsPaused() const { return _pausedAt.has_value(); }
    void Pause();
    void Resume();
    /// 0 to 1.
    void SetVolume(float volume);

private:
    const Clock& _clock;
    double _endTime;
    std::optional<double> _pausedAt;
    std::shared_ptr<MixerTrack> _track;  ///< Null in a silent game.
};

/// The loudspeaker.
class Audio {
public:
    /// Stays silent unless `isAudible`, and also when the machine has no sound device.
    Audio(const Clock& clock, bool isAudible);
    ~Audio();

    [[nodiscard]] std::unique_ptr<Voice> Play(const SoundFile& sound, bool isLooped, float volume);
    /// Silences everything without stopping it, for as long as the window is minimised.
    void SetMuted(bool isMuted);

private:
    const Clock& _clock;
    std::unique_ptr<Mixer> _mixer;
};

}  // namespace ottra::platform
