/*
 * Shares the object's audio sources out among music, looped and single sounds, and puts static
 * calls in front of the one instance. A request for a sound passes the stored switch, finds a
 * channel and, if it started, may duck the music; the end of a single sound or a stop by name
 * lifts that ducking. Music passes on to `MusicManager`, which is silenced by the stored switch or
 * by any lock. `OnFrame` drives the fades and notices finished single sounds.
 */
#include "ui/sound/SoundManager.h"

#include <algorithm>

#include "base/Assert.h"
#include "base/Numbers.h"
#include "engine/resources/Resources.h"
#include "platform/Platform.h"

namespace ottra {
namespace {

constexpr auto SOUND_KEY = "SOUND_MANAGER_SOUND";
constexpr auto MUSIC_KEY = "SOUND_MANAGER_MUSIC";
constexpr int FIRST_LOOPED_CHANNEL = 3;
constexpr int FIRST_SINGLE_CHANNEL = 6;
constexpr int MIN_CHANNELS = 8;

using Channels = std::vector<QMSoundSource>;

AudioClipPtr FindShippedClip(const std::string& soundName, float& maxVolumeCoef) {
    // The channel hands in its own coefficient, which may still hold an earlier clip's value.
    maxVolumeCoef = 1;
    return Resources::FindAudioClip(soundName);
}

void Stop(Channels& channels, const std::string& soundName) {
    for (QMSoundSource& channel : channels) {
        if (channel.GetSoundName() == soundName) {
            channel.StopSound();
        }
    }
}

bool IsPlayingOn(const Channels& channels, const std::string& soundName) {
    return std::ranges::any_of(channels, [&](const QMSoundSource& channel) {
        return channel.GetSoundName() == soundName && channel.IsPlaying();
    });
}

}  // namespace

void SoundManager::OnWakeAsInstance() {
    m_Strategy = FindShippedClip;
    const auto sources = Object().GetComponents<AudioSource>();
    Assert::Check(Count(sources) >= MIN_CHANNELS, "");
    for (int i = 0; i < Count(sources); ++i) {
        // Each channel keeps a pointer to `m_Strategy`, so a strategy set later reaches them all.
        QMSoundSource channel(sources[i], m_Strategy);
        if (i < FIRST_LOOPED_CHANNEL) {
            m_MusicManager.AddChannel(std::move(channel));
        } else if (i < FIRST_SINGLE_CHANNEL) {
            _loopedChannels.push_back(std::move(channel));
        } else {
            // Only single channels report their end; a loop's ducking is lifted through
            // `StopSound` or `StopAllSounds`.
            channel.SetOnSoundStop([this](const std::string& soundName) { m_MusicManager.EndDucking(soundName); });
            _singleChannels.push_back(std::move(channel));
        }
    }
    ApplyMusicState();
}

void SoundManager::OnFrame() {
    // Goes first, so that ducking which ends in this frame no longer counts in the music's step.
    std::ranges::for_each(_singleChannels, &QMSoundSource::Update);
    // Unscaled time lets the fades go on when game time is slowed or stopped.
    m_MusicManager.Update(Time::UnscaledDelta());
}

bool SoundManager::CheckInstance(std::string_view message) {
    return Assert::Check(Inst() != nullptr, message);
}

void SoundManager::PlaySound(const std::string& soundName, bool isLooped, bool isFadeInMusic) {
    if (!CheckInstance(soundName) || !IsEnableSound()) {
        return;
    }
    const bool hasStarted = isLooped ? Inst()->PlayLooped(soundName) : Inst()->PlayOnce(soundName);
    // A sound that found no channel or clip must not duck, since no end would be reported to lift
    // it.
    if (hasStarted && isFadeInMusic) {
        Inst()->m_MusicManager.DuckFor(soundName);
    }
}

bool SoundManager::PlayOnce(const std::string& soundName) {
    const auto idle = std::ranges::find(_singleChannels, false, &QMSoundSource::IsPlaying);
    return idle != _singleChannels.end() && idle->PlaySound(soundName, false);
}

bool SoundManager::PlayLooped(const std::string& soundName) {
    if (_loopedChannels.empty()) {
        return false;
    }
    // Stopping the same loop first keeps it from running twice and frees its channel. When other
    // loops keep every channel busy, the first one is taken over.
    Stop(_loopedChannels, soundName);
    const auto idle = std::ranges::find(_loopedChannels, false, &QMSoundSource::IsPlaying);
    return (idle != _loopedChannels.end() ? *idle : _loopedChannels.front()).PlaySound(soundName, true);
}

void SoundManager::StopSound(const std::string& soundName) {
    if (const auto manager = Inst()) {
        Stop(manager->_singleChannels, soundName);
        Stop(manager->_loopedChannels, soundName);
        manager->m_MusicManager.EndDucking(soundName);
    }
}

void SoundManager::StopAllSounds() {
    if (const auto manager = Inst()) {
        std::ranges::for_each(manager->_singleChannels, &QMSoundSource::StopSound);
        std::ranges::for_each(manager->_loopedChannels, &QMSoundSource::StopSound);
        manager->m_MusicManager.EndAllDucking();
    }
}

bool SoundManager::IsSoundPlaying(const std::string& soundName) {
    // Sounds still waiting in `SoundCutter` and music tracks do not count.
    return Inst() &&
           (IsPlayingOn(Inst()->_singleChannels, soundName) || IsPlayingOn(Inst()->_loopedChannels, soundName));
}

void SoundManager::PlayMusic(const std::string& musicName, bool isResetPos) {
    if (CheckInstance(musicName)) {
        Inst()->m_MusicManager.PlayMusic(musicName, isResetPos);
    }
}

void SoundManager::StopAllMusic() {
    if (CheckInstance("")) {
        Inst()->m_MusicManager.StopAllMusic();
    }
}

std::string SoundManager::GetLastPlayedMusic() {
    return CheckInstance("GetLastPlayedMusic") ? Inst()->m_MusicManager.GetLastPlayedMusic() : "";
}

void SoundManager::SetMaxMusicVolume(float volume) {
    if (CheckInstance("")) {
        Inst()->m_MusicManager.SetMaxMusicVolume(volume);
    }
}

void SoundManager::SetMaxMusicVolume(const std::string& musicName, float volume) {
    if (CheckInstance("")) {
        Inst()->m_MusicManager.SetMaxMusicVolume(musicName, volume);
    }
}

void SoundManager::LockMusic(const std::string& id) {
    // An id is held once however often it is locked, so a single unlock releases it.
    if (Inst() && std::ranges::count(Inst()->m_Locks, id) == 0) {
        Inst()->m_Locks.push_back(id);
        ApplyMusicState();
    }
}

void SoundManager::UnLockMusic(const std::string& id) {
    if (Inst()) {
        std::erase(Inst()->m_Locks, id);
        ApplyMusicState();
    }
}

void SoundManager::SetEnableSound(bool isEnable) {
    platform::Current().settings.SetInt(SOUND_KEY, isEnable ? 1 : 0);
    _onSoundSwitched.Raise(isEnable);
}

bool SoundManager::IsEnableSound() {
    return platform::Current().settings.GetInt(SOUND_KEY, 1) == 1;
}

void SoundManager::SetEnableMusic(bool isEnable) {
    platform::Current().settings.SetInt(MUSIC_KEY, isEnable ? 1 : 0);
    // Comes before the event, so listeners find the music already switched. The event carries the
    // switch alone, and a lock may still keep the music silent.
    ApplyMusicState();
    _onMusicSwitched.Raise(isEnable);
}

bool SoundManager::IsEnableMusic() {
    // Music counts as on until the switch is first stored.
    return platform::Current().settings.GetInt(MUSIC_KEY, 1) == 1 && (!Inst() || Inst()->m_Locks.empty());
}

void SoundManager::ApplyMusicState() {
    if (Inst()) {
        Inst()->m_MusicManager.SetActive(IsEnableMusic());
    }
}

void SoundManager::SetAudioClipStrategy(dGetAudioClipFromName strategy) {
    if (Inst()) {
        // Channels call this unchecked, so it must not be empty. Sounds already playing keep their
        // clips.
        Inst()->m_Strategy = std::move(strategy);
    }
}

}  // namespace ottra
