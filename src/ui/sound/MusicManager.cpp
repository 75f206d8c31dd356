/*
 * Cross-fades music by giving each channel a fade level and a direction. `PlayMusic` turns every
 * channel towards silence and then the chosen one back up; `Update` moves the levels and the
 * ducking, and `ApplyVolumes` multiplies them with the track's cap. Without regular calls of
 * `Update` the fades stand still.
 */
#include "ui/sound/MusicManager.h"

#include <algorithm>

#include "engine/Math.h"

namespace ottra {
namespace {

constexpr float FADE_SOUND_MUSIC_TIME = 1.0f;    ///< Seconds from silence to full volume.
constexpr float FADE_SOUND_MUSIC_VOMULE = 0.2f;  ///< The level of ducked music.

}  // namespace

void MusicManager::QMMusicSource::Play(const std::string& fileName, bool isResetPos) {
    state = eFade::IN;
    // A track still sounding, even while fading out, turns back up from its present level.
    if (source.GetSoundName() == fileName && source.IsPlaying() && !isResetPos) {
        return;
    }
    if (isResetPos) {
        source.ResetPos();
    }
    if (!source.PlaySound(fileName, true)) {
        source.StopSound();  // Or whatever played here before would fade back in.
    }
    fade = 0;
}

void MusicManager::QMMusicSource::StepFade(float seconds) {
    if (state == eFade::NOTHING) {
        return;
    }
    // Clamping yields exactly 0 and 1, so the comparisons below do meet.
    fade = Clamp01(fade + (state == eFade::IN ? seconds : -seconds) / FADE_SOUND_MUSIC_TIME);
    if (state == eFade::OUT && fade == 0) {
        source.PauseSound();
        state = eFade::NOTHING;
    } else if (state == eFade::IN && fade == 1) {
        state = eFade::NOTHING;
    }
}

void MusicManager::PlayMusic(const std::string& musicName, bool isResetPos) {
    m_LastPlayedMusic = musicName;
    if (m_Sources.empty()) {
        return;
    }
    auto chosen = std::ranges::find(m_Sources, musicName,
                                    [](const QMMusicSource& channel) { return channel.source.GetSoundName(); });
    if (chosen == m_Sources.end()) {
        chosen = m_Sources.begin();
    }
    // Moves the chosen channel to the back: A, B, C with B chosen becomes A, C, B, so the front is
    // the next to be reused.
    std::rotate(chosen, chosen + 1, m_Sources.end());
    FadeAllOut();
    // Comes after `FadeAllOut`, which would otherwise turn this channel down too.
    m_Sources.back().Play(musicName, isResetPos);
    // `PlaySound` has set full volume; this brings the new track down to its fade level at once.
    ApplyVolumes();
}

void MusicManager::StopAllMusic() {
    m_LastPlayedMusic.clear();
    FadeAllOut();
}

void MusicManager::SetActive(bool isActive) {
    m_IsActive = isActive;
    ApplyVolumes();
}

void MusicManager::Update(float seconds) {
    for (QMMusicSource& channel : m_Sources) {
        channel.StepFade(seconds);
    }
    const float step = (_duckingSounds.empty() ? seconds : -seconds) / FADE_SOUND_MUSIC_TIME;
    // Falls from 1 to 0.2 in 0.8 seconds and rises at the same pace.
    _duckLevel = std::clamp(_duckLevel + step, FADE_SOUND_MUSIC_VOMULE, 1.0f);
    ApplyVolumes();
}

void MusicManager::FadeAllOut() {
    for (QMMusicSource& channel : m_Sources) {
        channel.state = eFade::OUT;
    }
}

void MusicManager::ApplyVolumes() {
    for (QMMusicSource& channel : m_Sources) {
        const float* ownCap = m_MaxMusicVolume.Find(channel.source.GetSoundName());
        const float cap = ownCap != nullptr ? *ownCap : m_MaxMusicVolume_all;
        channel.source.SetVolume(m_IsActive ? channel.fade * _duckLevel * cap : 0);
    }
}

}  // namespace ottra
