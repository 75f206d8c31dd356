/*
 * Plays the story opening and reports its end through a callback. Starting it begins the music and
 * a timed routine; narration is triggered from outside through the named handlers. Either the
 * routine runs out or a skip stops it, and both paths end in the same completion step.
 */
#include "tutorial/Intro.h"

#include <array>

#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "ui/sound/SoundManager.h"

namespace ottra::tutorial {

namespace {
// Order matters: `PlayVoice1` passes index 0 and `PlayVoice4` index 3, with no range check on the
// way.
constexpr std::array<const char*, 4> VOICES = {
    "Intro1_Oren Vale - Ottra Merivale 1",
    "Intro2_Oren Vale - Ottra Merivale 2",
    "Intro3_Oren Vale - Ottra Merivale 3",
    "Intro4_Vessa- British VO_6 (1)",
};
}  // namespace

void Intro::Describe(Schema<Intro>& schema) {
    schema.Handler("PlayVoice1", &Intro::PlayVoice1);
    schema.Handler("PlayVoice2", &Intro::PlayVoice2);
    schema.Handler("PlayVoice3", &Intro::PlayVoice3);
    schema.Handler("PlayVoice4", &Intro::PlayVoice4);
    schema.Handler("SkipIntro", &Intro::SkipIntro);
}

Ref<Intro> Intro::Create(std::function<void()> onComplete) {
    const Ref<Intro> intro = Instantiate<Intro>(LAYOUT);
    intro->_onComplete = std::move(onComplete);
    return intro;
}

void Intro::OnStart() {
    SoundManager::PlayMusic(std::string(MUSIC), true);
    // The handle is kept so that a skip can stop the countdown.
    _waiting = StartRoutine(WaitToTheEnd());
}

Routine Intro::WaitToTheEnd() {
    co_await Seconds{DURATION};
    Complete();
}

void Intro::PlayVoice(int index) const {
    if (!_isSkip) {
        SoundManager::PlaySound(VOICES[static_cast<std::size_t>(index)]);
    }
}

void Intro::SkipIntro() {
    // Never reset, so narration calls that still arrive after the skip stay silent.
    _isSkip = true;
    _waiting.Stop();
    SoundManager::StopAllSounds();
    SoundManager::StopAllMusic();
    Complete();
}

void Intro::Complete() {
    if (_onComplete) {
        // The callback may remove the intro.
        const std::function<void()> onComplete = _onComplete;
        onComplete();
    }
}

}  // namespace ottra::tutorial
