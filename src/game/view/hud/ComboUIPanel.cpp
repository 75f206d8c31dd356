/*
 * Slides a panel between its open place, which is read from the scene on wake, and the place of a
 * marker, as the combo manager reports changes. Every report reaches OnComboUpdate, which passes
 * the manager's state to Play and refreshes the count in the label. Waking has to come first,
 * since it saves the open place that later slides return to.
 */
#include "game/view/hud/ComboUIPanel.h"

#include <string>

#include "base/Assert.h"
#include "base/Text.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "game/managers/IGameComboManager.h"
#include "ui/strings/StringManager.h"

namespace ottra::game {

void ComboUIPanel::Describe(Schema<ComboUIPanel>& schema) {
    schema.Field("closeMarker", &ComboUIPanel::_closeMarker);
    schema.Field("panel", &ComboUIPanel::_panel);
    schema.Field("text", &ComboUIPanel::_text);
}

void ComboUIPanel::OnWake() {
    Assert::Check(_closeMarker && _panel, "");
    if (_panel) {
        // Saved before the panel moves to the marker; in the other order the open place would be
        // lost.
        _panelOpenPos = _panel->LocalPosition();
        if (_closeMarker) {
            _panel->SetLocalPosition(_closeMarker->LocalPosition());
        }
    }
}

void ComboUIPanel::OnStart() {
    _gameComboManager->OnComboUpdate().Subscribe(this, &ComboUIPanel::OnComboUpdate);
    // With no combo running, this turns the flag, which starts as true, to false, so that the
    // first active combo gets past the early return in Play.
    OnComboUpdate(false);
}

Vec2 ComboUIPanel::Pos() const {
    return _text ? _text->GetTransform().Position() : GetTransform().Position();
}

void ComboUIPanel::OnComboUpdate(bool isEndCombo) {
    const IGameComboManager& combo = *_gameComboManager;
    Play(combo.IsComboActive(), isEndCombo ? CLOSE_DELAY : 0, OPEN_TIME);
    if (combo.Combo() >= 1 && _text) {
        _text->SetText(ReplaceAll(GetString(TT_LEVEL_COMBO), "[n]", std::to_string(combo.Combo())));
    }
}

void ComboUIPanel::Play(bool isOpen, float delay, float time) {
    // A combo that only grows ends here, and just its text changes.
    if (isOpen == isPanelOpen) {
        return;
    }
    isPanelOpen = isOpen;
    _interp.Timer(delay, [this, isOpen, time] {
        if (!_panel) {
            return;
        }
        const Vec2 target = isOpen ? _panelOpenPos : (_closeMarker ? _closeMarker->LocalPosition() : _panelOpenPos);
        _interp.Interpolate(
            _panel->LocalPosition(), target, time, [this](Vec2 pos) { _panel->SetLocalPosition(pos); }, {},
            isOpen ? INTERPOLATE_TYPE_SIN_DECEL : INTERPOLATE_TYPE_SIN_ACEL);
    });
}

}  // namespace ottra::game
