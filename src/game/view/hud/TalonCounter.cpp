/*
 * Shows a card count fed from two sources: game state events set it outright, and each
 * removed-card event lowers it by one. Both go through Show, which stores the count, so successive
 * removals step down from the last number shown.
 */
#include "game/view/hud/TalonCounter.h"

#include <algorithm>
#include <string>

#include "base/Assert.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "game/IViewModelWrapper.h"
#include "game/view/hud/IGameAwardVisualManager.h"

namespace ottra::game {

void TalonCounter::Describe(Schema<TalonCounter>& schema) {
    schema.Field("text", &TalonCounter::_text);
    schema.Field("panel", &TalonCounter::_panel);
    schema.Field("markerPos", &TalonCounter::_markerPos);
}

void TalonCounter::OnWake() {
    Assert::Check(_text && _panel, "");
    // The tab starts hidden, so the first count of 1 or more slides it in.
    if (_panel) {
        _panel->SetLocalPosition(HIDE_OFFSET);
    }
}

void TalonCounter::OnStart() {
    // The model's events live as long as the model, which outlives the scene's views.
    _modelWrapper->Events().OnGameState.Subscribe(
        this, [this](int talonCardCount, int, bool, bool) { Show(talonCardCount); });
    // The floor of 0 keeps extra removals from showing a negative number.
    _visualManager->OnTalonCardRemoved().Subscribe(this, [this] { Show(std::max(_count - 1, 0)); });
}

void TalonCounter::Show(int talonCardCount) {
    _count = talonCardCount;
    if (_text) {
        _text->SetText(std::to_string(talonCardCount));
    }
    if (!_panel) {
        return;
    }
    const Vec2 target = talonCardCount >= 1 ? Vec2{} : HIDE_OFFSET;
    // Starting from the current position avoids a jump when the count changes in mid-slide.
    _interp.Interpolate(_panel->LocalPosition(), target, FADE_TIME,
                        [this](Vec2 pos) { _panel->SetLocalPosition(pos); });
}

void TalonCounter::OnLateFrame() {
    if (_markerPos) {
        GetTransform().SetPosition(_markerPos->Position());
    }
}

}  // namespace ottra::game
