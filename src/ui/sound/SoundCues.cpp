/*
 * Turns scene events into audio. Effects go through `SoundCutter`, which may merge or swallow
 * them, while music goes straight to `SoundManager`.
 */
#include "ui/sound/SoundCues.h"

#include "engine/schema/Schema.h"
#include "ui/sound/SoundCutter.h"
#include "ui/sound/SoundManager.h"
#include "ui/window/Window.h"

namespace ottra {

void EnableSound::Describe(Schema<EnableSound>& schema) {
    schema.Field("sound", &EnableSound::m_SoundName);
}

void EnableSound::OnEnable() {
    SoundCutter::PlaySound(m_SoundName);
}

void WindowSound::Describe(Schema<WindowSound>& schema) {
    schema.Field("sound", &WindowSound::m_WindowOpenSoundName);
}

void WindowSound::OnWake() {
    // An object without a window simply stays silent.
    if (const auto window = GetComponent<Window>()) {
        window->ev_OnAnimStart().Subscribe(this, [this](eWindowAnimationMode mode) {
            if (mode == eWindowAnimationMode::OPEN) {
                SoundCutter::PlaySound(m_WindowOpenSoundName);
            }
        });
    }
}

void PlayMusicOnStart::Describe(Schema<PlayMusicOnStart>& schema) {
    schema.Required("music", &PlayMusicOnStart::m_MusicName);
}

void PlayMusicOnStart::OnStart() {
    // `true` starts the track over and fades it in from silence even if it is already playing.
    SoundManager::PlayMusic(m_MusicName, true);
}

}  // namespace ottra
