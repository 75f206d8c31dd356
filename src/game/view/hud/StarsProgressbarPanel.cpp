/*
 * Turns one progress value into the fill of several bars and animates changes between values. Each
 * step of the interpolation stores the value it shows, so the next change starts from what is on
 * screen.
 */
#include "game/view/hud/StarsProgressbarPanel.h"

#include <cmath>

#include "base/Assert.h"
#include "engine/schema/Schema.h"
#include "game/view/hud/IGameAwardVisualManager.h"
#include "game/view/hud/StarsProgressbar.h"

namespace ottra::game {

void StarsProgressbarPanel::Describe(Schema<StarsProgressbarPanel>& schema) {
    schema.Field("progressbars", &StarsProgressbarPanel::_progressbars);
}

void StarsProgressbarPanel::OnStart() {
    Assert::Check(_progressbars.size() == 3, "");
    Show(0);
    _visualManager->OnStarProgressChanged().Subscribe(this, &StarsProgressbarPanel::OnProgressChanged);
}

void StarsProgressbarPanel::OnProgressChanged(float progress) {
    // A new value takes over from a fill still under way, from wherever that has got to.
    _interp.Skip();
    const float from = _lastProgressValue;
    if (progress == from) {
        return;
    }
    const float distance = std::abs(progress - from);
    // Time grows with distance, which keeps the speed constant: 0.5 to 2 takes 1.5 s, while 2 back
    // to 0 takes 0.5 s.
    const float time = progress > from ? distance * RISE_SECONDS_PER_STAR : distance * FALL_SECONDS_PER_STAR;
    _interp.Interpolate(from, progress, time, [this](float value) {
        _lastProgressValue = value;
        Show(value);
    });
}

void StarsProgressbarPanel::Show(float progress) {
    for (std::size_t i = 0; i < _progressbars.size(); ++i) {
        if (_progressbars[i]) {
            // Progress 1.4 gives the bars 1, 0.4 and 0; the clamp absorbs the 1.4 and the -0.6.
            _progressbars[i]->Set(Clamp01(progress - static_cast<float>(i)));
        }
    }
}

}  // namespace ottra::game
