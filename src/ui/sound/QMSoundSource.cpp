/*
 * Plays one named sound at a time on an audio source and notices its end by comparing, in
 * `Update`, whether it plays now with whether it played before.
 */
#include "ui/sound/QMSoundSource.h"

namespace ottra {

QMSoundSource::QMSoundSource(Ref<AudioSource> source, const dGetAudioClipFromName& findClip)
    : m_GetAudioClipStrategy(&findClip), m_Source(std::move(source)) {}

bool QMSoundSource::PlaySound(const std::string& soundName, bool isLooped) {
    const AudioClipPtr clip = (*m_GetAudioClipStrategy)(soundName, m_MaxVolumeCoef);
    if (!clip) {
        return false;
    }
    // The old name must be reported before it is overwritten; a restart of the same sound counts
    // as no stop.
    if (m_IsPlayingInLastUpdate && m_SoundName != soundName) {
        ReportStop();
    }
    m_Source->SetClip(clip);
    m_Source->SetLooped(isLooped);
    m_Source->Play();
    // Also applies the loudness that the lookup may just have set for this clip.
    SetVolume(1);
    m_SoundName = soundName;
    m_IsPlayingInLastUpdate = IsPlaying();
    return true;
}

void QMSoundSource::StopSound() {
    if (IsPlaying()) {
        m_Source->Stop();
    }
}

void QMSoundSource::PauseSound() {
    if (IsPlaying()) {
        m_Source->Pause();
    }
}

void QMSoundSource::SetVolume(float volume) {
    m_Volume = volume;
    m_Source->SetVolume(m_MaxVolumeCoef * m_Volume);
}

void QMSoundSource::Update() {
    if (m_IsPlayingInLastUpdate && !IsPlaying()) {
        ReportStop();
    }
    m_IsPlayingInLastUpdate = IsPlaying();
}

void QMSoundSource::ReportStop() const {
    if (m_OnSoundStop) {
        m_OnSoundStop(m_SoundName);
    }
}

}  // namespace ottra
