#pragma once

#include <functional>
#include <string>

#include "base/Ref.h"
#include "engine/audio/AudioSource.h"

namespace ottra {

/// Finds a sound's clip, or none. It may also set how loud that clip plays at full volume.
using dGetAudioClipFromName = std::function<AudioClipPtr(const std::string& soundName, float& maxVolumeCoef)>;

/// One channel of the sound manager: an audio source that knows the name of what it plays.
class QMSoundSource {
public:
    /// `findClip` must outlive the channel.
    QMSoundSource(Ref<AudioSource> source, const dGetAudioClipFromName& findClip);

    /// False, with nothing changed, when there is no such clip.
    bool PlaySound(const std::string& soundName, bool isLooped);
    void StopSound();
    void PauseSound();
    void ResetPos() { m_Source->Stop(); }
    bool IsPlaying() const { return m_Source->IsPlaying(); }
    /// Stays after the sound has ended.
    const std::string& GetSoundName() const { return m_SoundName; }

    float GetVolume() const { return m_Volume; }
    void SetVolume(float volume);

    /// The callback hears of a sound that has ended or was replaced, at the latest in the next `Update`.
    void SetOnSoundStop(std::function<void(const std::string&)> callback) { m_OnSoundStop = std::move(callback); }
    void Update();

private:
    void ReportStop() const;

    const dGetAudioClipFromName* m_GetAudioClipStrategy;
    Ref<AudioSource> m_Source;
    std::function<void(const std::string&)> m_OnSoundStop;
    std::string m_SoundName;
    float m_Volume = 1;
    float m_MaxVolumeCoef = 1;
    bool m_IsPlayingInLastUpdate = false;
};

}  // namespace ottra
