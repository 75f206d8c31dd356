/*
 * Slides a button between a place over the talon's top card and a closed one straight below or
 * above it, following the combo manager. OnComboUpdate sets the lock and hands the state to Play,
 * which keeps it in isPanelOpen; after a screen change OnLateFrame puts the panel where that flag
 * says. Both ends are computed from the talon when needed, not stored.
 */
#include "game/view/hud/EndComboButton.h"

#include <utility>

#include "base/Assert.h"
#include "engine/Engine.h"
#include "engine/schema/Schema.h"
#include "game/managers/IGameComboManager.h"
#include "game/view/places/ITalon.h"
#include "ui/sound/SoundCutter.h"

namespace ottra::game {

void EndComboButton::Describe(Schema<EndComboButton>& schema) {
    schema.Field("closeMarker", &EndComboButton::_closeMarker);
    schema.Field("panel", &EndComboButton::_panel);
    schema.Field("lock", &EndComboButton::_lock);
    schema.Field("cardSize", &EndComboButton::_cardSize);
    schema.Handler("OnButtonClick", &EndComboButton::OnButtonClick);
}

void EndComboButton::OnWake() {
    Assert::Check(_closeMarker && _panel && _lock, "");
    if (_panel && _closeMarker) {
        _panel->SetPosition(_closeMarker->Position());
    }
}

void EndComboButton::OnStart() {
    _gameComboManager->OnComboUpdate().Subscribe(this, &EndComboButton::OnComboUpdate);
    OnComboUpdate(false);
    // Both ends of the slide are worked out for the screen of the moment; a new screen would strand the card.
    Engine::Get().OnScreenResized().Subscribe(this, [this] { _isResized = true; });
}

void EndComboButton::OnLateFrame() {
    // The cameras have taken the new screen by now.
    if (!std::exchange(_isResized, false) || !_panel) {
        return;
    }
    // The running slide still aims at a place worked out for the old screen, so it is skipped
    // before the panel is set.
    _interp.Skip();
    _panel->SetPosition(isPanelOpen ? OpenPos() : ClosePos());
}

Vec2 EndComboButton::OpenPos() const {
    const Vec2 top = _talon->GetTopCardPosition().value_or(_talon->GetPosition());
    // Steps from the card's centre to its lower right corner: at a talon scale of 0.5, a 168 by
    // 262 card gives (42, -65.5). The panel's own half size then leads back from that corner to
    // the panel's centre.
    const Vec2 corner = _coordConverter->MainToUI(top + Vec2{_cardSize.x, -_cardSize.y} * (_talon->GetScale() / 2));
    const Vec2 half = _panel ? _panel->Size() * _panel->WorldScale() * 0.5f : Vec2{};
    return corner + Vec2{-half.x, half.y};
}

Vec2 EndComboButton::ClosePos() const {
    // Sharing x with the open place keeps the slide vertical.
    return {OpenPos().x, _closeMarker ? _closeMarker->Position().y : OpenPos().y};
}

void EndComboButton::OnComboUpdate(bool isEndCombo) {
    const bool isActive = _gameComboManager->IsComboActive();
    if (_lock) {
        _lock->Object().SetActive(isActive);
    }
    Play(isActive, isEndCombo ? CLOSE_DELAY : 0, OPEN_TIME);
}

void EndComboButton::Play(bool isOpen, float delay, float time) {
    if (isOpen == isPanelOpen) {
        return;
    }
    isPanelOpen = isOpen;
    if (!_panel) {
        return;
    }
    if (isOpen) {
        // The talon's top card may have moved since the last close, so the slide starts from a
        // freshly computed place.
        _panel->SetPosition(ClosePos());
        SoundCutter::PlaySound("combostart", false, false);
    }
    _interp.Timer(delay, [this, isOpen, time] {
        _interp.Interpolate(
            _panel->Position(), isOpen ? OpenPos() : ClosePos(), time, [this](Vec2 pos) { _panel->SetPosition(pos); },
            {}, isOpen ? INTERPOLATE_TYPE_SIN_DECEL : INTERPOLATE_TYPE_SIN_ACEL);
    });
}

void EndComboButton::OnButtonClick() {
    SoundCutter::PlaySound("comboend", false, false);
    if (_clickHandler) {
        _clickHandler();
        return;
    }
    _gameComboManager->CompleteCombo();
}

// Completes the combo without the sound or the handler, so a handler can call it without coming
// back to itself.
void EndComboButton::Click() {
    _gameComboManager->CompleteCombo();
}

}  // namespace ottra::game
