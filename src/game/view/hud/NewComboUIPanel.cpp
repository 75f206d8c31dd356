/*
 * Mirrors the combo manager's count in a row of lamps and a text label. Each update event runs
 * OnComboUpdate, which compares the new count with the last one to choose between a pop and a
 * pulse, while the label's colour fades separately.
 */
#include "game/view/hud/NewComboUIPanel.h"

#include <fmt/format.h>

#include "conf/Conf.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "game/managers/IGameComboManager.h"
#include "game/managers/IGamePearlManager.h"

namespace ottra::game {

void NewComboUIPanel::Describe(Schema<NewComboUIPanel>& schema) {
    schema.Field("lamps", &NewComboUIPanel::_lamps);
    schema.Field("text", &NewComboUIPanel::_text);
    schema.Field("pearl", &NewComboUIPanel::_pearl);
}

std::string NewComboUIPanel::ComboText(int combo) {
    return fmt::format("<size=-40>x</size>{}", combo);
}

void NewComboUIPanel::OnStart() {
    _gameComboManager->OnComboUpdate().Subscribe(this, &NewComboUIPanel::OnComboUpdate);
    // Called once by hand so that lamps and text match the present combo without waiting for an
    // event.
    OnComboUpdate();
    if (!_pearlManager->IsActive() || _gameComboManager->IsDisabled()) {
        Object().SetActive(false);
    }
}

Vec2 NewComboUIPanel::Pos() const {
    return _pearl ? _pearl->Position() : GetTransform().Position();
}

void NewComboUIPanel::OnComboUpdate() {
    const int combo = _gameComboManager->Combo();
    // Lamps count the run, not the combo: with a configured start of 2 and a combo of 3, lamps 1
    // to 5 are lit.
    const int runLength = combo + _config->LevelGlobal().ComboStartWith();
    for (std::size_t k = 1; k <= _lamps.size(); ++k) {
        if (_lamps[k - 1]) {
            _lamps[k - 1]->Object().SetActive(static_cast<int>(k) <= runLength);
        }
    }
    if (!_text) {
        // The count is remembered even without a label, and this return keeps FadeText and
        // SetScale, which use the label unchecked, from being reached.
        _lastComboValue = combo;
        return;
    }
    if (combo < 1) {
        // The text is left as it was, so the old count fades out instead of turning to zero.
        FadeText(0);
    } else {
        FadeText(1);
        // Only a rise from zero pops, with the new count written at once. From 2 to 3 the label
        // swells first, and the number changes at the peak of the pulse.
        if (_lastComboValue < combo && _lastComboValue == 0) {
            _text->SetText(ComboText(combo));
            _scaleInterp.Interpolate(APPEAR_SCALE, 1, APPEAR_TIME, [this](float scale) { SetScale(scale); });
        } else {
            _scaleInterp.Interpolate(
                1, PULSE_SCALE, PULSE_TIME, [this](float scale) { SetScale(scale); },
                [this, combo] {
                    _text->SetText(ComboText(combo));
                    _scaleInterp.Interpolate(PULSE_SCALE, 1, PULSE_TIME, [this](float scale) { SetScale(scale); });
                });
        }
    }
    _lastComboValue = combo;
}

void NewComboUIPanel::FadeText(float alpha) {
    const Color from = _text->GetColor();
    // Opaque white when shown, transparent black when hidden; the time is that of the part still to fade.
    const Color to = alpha > 0 ? Color::WHITE : Color{0, 0, 0, 0};
    // From alpha 0.25, fading in takes 0.75 of the full time, 0.375 s, so the speed stays the same
    // when a fade is reversed.
    const float time = (alpha > 0 ? 1 - from.a : from.a) * FADE_TIME;
    _colorInterp.Interpolate(from, to, time, [this](Color color) { _text->SetColor(color); });
}

void NewComboUIPanel::SetScale(float scale) {
    _text->GetTransform().SetLocalScale(scale);
}

}  // namespace ottra::game
