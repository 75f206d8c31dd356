/*
 * Shows an amount by resizing the bar's image, and swaps the sprite and lights the star once the
 * amount reaches 1. OnWake has to run before Set, which relies on the sprite and width recorded
 * there.
 */
#include "game/view/hud/StarsProgressbar.h"

#include "base/Assert.h"
#include "engine/draw/Image.h"
#include "engine/schema/Schema.h"

namespace ottra::game {

void StarsProgressbar::Describe(Schema<StarsProgressbar>& schema) {
    schema.Field("progressbar", &StarsProgressbar::_progressbar);
    schema.Field("smallStar", &StarsProgressbar::_smallStar);
    schema.Field("filledProgressbar", &StarsProgressbar::_filledProgressbar);
}

void StarsProgressbar::OnWake() {
    if (!Assert::Check(static_cast<bool>(_progressbar), "")) {
        return;
    }
    _emptyProgressbar = _progressbar->GetSprite();
    // Set scales this recorded width, not the current one, or repeated calls would compound. With
    // 200 units, 0.25 gives 50 and a following 0.5 gives 100.
    _initialProgressbarWidth = _progressbar->GetTransform().Size().x;
}

void StarsProgressbar::Set(float amount) {
    const bool isFull = amount >= 1;
    if (_progressbar) {
        Transform& bar = _progressbar->GetTransform();
        bar.SetSize({_initialProgressbarWidth * amount, bar.Size().y});
        _progressbar->SetSprite(isFull && _filledProgressbar ? _filledProgressbar : _emptyProgressbar);
        // A nine-slice narrower than its two ends would turn inside out.
        _progressbar->Object().SetActive(amount > 0);
    }
    if (_smallStar) {
        _smallStar->Object().SetActive(isFull);
    }
}

}  // namespace ottra::game
