#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "ui/sound/QMSoundSource.h"

namespace ottra {

/// The sound manager's music half: it cross-fades tracks over a few channels, caps their volume and ducks them.
class MusicManager {
public:
    void AddChannel(QMSoundSource source) { m_Sources.push_back({std::move(source)}); }

    /// A track that a channel still holds goes on there; a new one takes the channel that was chosen longest ago.
    void PlayMusic(const std::string& musicName, bool isResetPos);
    void StopAllMusic();
    const std::string& GetLastPlayedMusic() const { return m_LastPlayedMusic; }

    /// Inactive music plays on in silence.
    void SetActive(bool isActive);
    void SetMaxMusicVolume(float volume) { m_MaxMusicVolume_all = volume; }
    /// For that track this replaces the general cap, even a lower one.
    void SetMaxMusicVolume(std::string musicName, float volume) { m_MaxMusicVolume.Set(std::move(musicName), volume); }

    /// The music is held down while any sound is on this list.
    void DuckFor(std::string soundName) { _duckingSounds.push_back(std::move(soundName)); }
    void EndDucking(const std::string& soundName) { std::erase(_duckingSounds, soundName); }
    void EndAllDucking() { _duckingSounds.clear(); }

    void Update(float seconds);

private:
    enum class eFade { IN, OUT, NOTHING };

    struct QMMusicSource {
        QMSoundSource source;
        float fade = 0;  ///< 0 is silent, 1 is full.
        eFade state = eFade::NOTHING;

        void Play(const std::string& fileName, bool isResetPos);
        void StepFade(float seconds);
    };

    void FadeAllOut();
    void ApplyVolumes();

    std::vector<QMMusicSource> m_Sources;  ///< The last was chosen most recently.
    std::string m_LastPlayedMusic;
    bool m_IsActive = true;
    float m_MaxMusicVolume_all = 1;
    OrderedMap<std::string, float> m_MaxMusicVolume;
    std::vector<std::string> _duckingSounds;
    float _duckLevel = 1;
};

}  // namespace ottra
