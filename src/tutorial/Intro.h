#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace ottra::tutorial {

/// A told opening of the story, on the root of the layout "Intro": music, four narrated lines and a skip button.
/// After `DURATION`, or at once when skipped, it calls back; what follows, and removing it, is the caller's.
///
/// No screen of the game opens it yet. A skip after the time is up calls back a second time.
class Intro final : public Component {
public:
    static constexpr std::string_view LAYOUT = "Intro";
    static constexpr std::string_view MUSIC = "level_5";
    static constexpr float DURATION = 43;  ///< Seconds of game time.

    static void Describe(Schema<Intro>& schema);

    /// Shows the intro over the scene, as a root of its own.
    static Ref<Intro> Create(std::function<void()> onComplete);

    // The layout's animation calls these at the moments of the narration.
    void PlayVoice1() { PlayVoice(0); }
    void PlayVoice2() { PlayVoice(1); }
    void PlayVoice3() { PlayVoice(2); }
    void PlayVoice4() { PlayVoice(3); }
    /// The skip button's.
    void SkipIntro();

    bool IsSkip() const { return _isSkip; }

private:
    void OnStart() override;
    Routine WaitToTheEnd();
    void PlayVoice(int index) const;
    void Complete();

    bool _isSkip = false;
    std::function<void()> _onComplete;
    RoutineHandle _waiting;
};

}  // namespace ottra::tutorial
