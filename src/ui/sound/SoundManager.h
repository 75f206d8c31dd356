#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "core/SceneSingleton.h"
#include "ui/sound/MusicManager.h"

namespace ottra {

/// Plays sounds and music by clip name on its object's audio sources: the first three carry music, the next three
/// looped sounds, and the rest, at least two, single ones. Effects usually go through `SoundCutter`.
class SoundManager final : public SceneSingleton<SoundManager> {
public:
    /// With `isFadeInMusic` the music is held down while the sound plays. A single sound is dropped when every
    /// channel is busy.
    static void PlaySound(const std::string& soundName, bool isLooped = false, bool isFadeInMusic = false);
    static void StopSound(const std::string& soundName);
    static void StopAllSounds();
    static bool IsSoundPlaying(const std::string& soundName);

    /// Cross-fades to the track, which loops.
    static void PlayMusic(const std::string& musicName, bool isResetPos);
    static void StopAllMusic();
    /// Empty after `StopAllMusic`.
    static std::string GetLastPlayedMusic();
    static void SetMaxMusicVolume(float volume);
    static void SetMaxMusicVolume(const std::string& musicName, float volume);
    /// The music is silent while any id is held.
    static void LockMusic(const std::string& id);
    static void UnLockMusic(const std::string& id);

    /// The player's two switches, which are stored. Sounds that are playing finish.
    static void SetEnableSound(bool isEnable);
    static bool IsEnableSound();
    static void SetEnableMusic(bool isEnable);
    /// Also false while the music is locked.
    static bool IsEnableMusic();
    static const Event<bool>& ev_OnChaneSoundActive() { return _onSoundSwitched; }
    static const Event<bool>& ev_OnChangeMusicActive() { return _onMusicSwitched; }

    static void SetAudioClipStrategy(dGetAudioClipFromName strategy);

private:
    void OnWakeAsInstance() override;
    void OnFrame() override;

    /// Warns with `message` when there is no instance.
    static bool CheckInstance(std::string_view message);
    static void ApplyMusicState();
    bool PlayOnce(const std::string& soundName);
    bool PlayLooped(const std::string& soundName);

    inline static Event<bool> _onSoundSwitched;
    inline static Event<bool> _onMusicSwitched;

    dGetAudioClipFromName m_Strategy;
    MusicManager m_MusicManager;
    std::vector<QMSoundSource> _loopedChannels;
    std::vector<QMSoundSource> _singleChannels;
    std::vector<std::string> m_Locks;
};

}  // namespace ottra
