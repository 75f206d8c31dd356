/*
 * Switches the harvest buttons between their waiting and ready looks and makes the ready one
 * pulse. Both buttons ask the harvest manager for its state on each frame and pass the answer to
 * Activate, which does nothing while the state stays the same. A change raises OnActivate, and the
 * pulse is started and ended by that event alone. The map's button also turns its label between
 * two texts, which rests on one timer shared by OnFrame and Alternate.
 */
#include "museum/scene/MuseumButton.h"

#include "base/Text.h"
#include "engine/Time.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/sound/SoundCutter.h"
#include "ui/strings/NumberFormat.h"
#include "ui/strings/StringManager.h"

namespace ottra::museum {

bool MuseumButton::IsReady(const profile::IHarvestingManager& harvest) {
    return harvest.IsCanHarvest() && harvest.Enable();
}

void MuseumButtonForMap::Describe(Schema<MuseumButtonForMap>& schema) {
    schema.Required("normalBtn", &MuseumButtonForMap::_normalBtn);
    schema.Required("activeBtn", &MuseumButtonForMap::_activeBtn);
    schema.Required("text", &MuseumButtonForMap::_text);
    schema.Field("normalTextId", &MuseumButtonForMap::_normalTextId);
    schema.Field("activeTextId", &MuseumButtonForMap::_activeTextId);
    schema.Field("switchableTextId", &MuseumButtonForMap::_switchableTextId);
    schema.Field("enambleSwitch", &MuseumButtonForMap::_enambleSwitch);
    schema.Field("timeSwitch", &MuseumButtonForMap::_timeSwitch);
}

void MuseumButtonForMap::OnStart() {
    _text->SetText(GetText());
    // The state begins as false, so a harvest that isn't ready returns from Activate at once and
    // leaves the layout's looks alone. The start flag silences the sound only when the label
    // doesn't switch.
    Activate(IsReady(*_harvestManager), true);
}

void MuseumButtonForMap::OnFrame() {
    Activate(IsReady(*_harvestManager), false);
    // Alternate sets the timer back to zero, which spaces the turns by _timeSwitch.
    if (_harvestManager->Enable() && !_atcive && _enambleSwitch && _ellapseTime > _timeSwitch) {
        Alternate();
    }
    if (!_atcive) {
        _ellapseTime += Time::Delta();
    }
    // After a turn the timer starts from zero, so for the half second of the fade-out this keeps
    // the new text from showing too early. With switching on, the text is then set on each frame
    // until the next turn, which keeps the countdown current. With switching off, the reset below
    // makes it a refresh about twice a second.
    if (_ellapseTime > SHOW_TIME) {
        _text->SetText(_switch && _enambleSwitch ? CountdownText() : GetText());
        if (!_enambleSwitch) {
            _ellapseTime = 0;
        }
    }
}

void MuseumButtonForMap::Activate(bool isReady, bool isStart) {
    if (isReady == _atcive) {
        return;
    }
    _atcive = isReady;
    // Must come before the alpha and the text are set below, or a running fade would go on
    // changing the label.
    _alphaInterp.Skip();
    if (isReady) {
        // A countdown would read "00:00" now: the label keeps the ready text, fully opaque even if a fade was cut.
        _switch = false;
        SetLabelAlpha(1);
        _normalBtn->SetActive(false);
        _activeBtn->SetActive(true);
        _text->SetText(GetText());
        if (!(isStart && !_enambleSwitch)) {
            SoundCutter::PlaySound("VisitorsBonusBtnActivated");
        }
    } else {
        _normalBtn->SetActive(true);
        _activeBtn->SetActive(false);
        if (!_switch) {
            _text->SetText(GetText());
        }
    }
    _onActivate.Raise(isReady);
}

void MuseumButtonForMap::Alternate() {
    const std::string text = GetText();
    _ellapseTime = 0;
    _switch = !_switch;
    // One turn takes a second: half to fade out, a change of text while the label is invisible,
    // and half to fade in. The countdown is worked out at that middle moment, so it isn't half a
    // second old when it appears.
    _alphaInterp.Interpolate<float>(
        1.0f, 0.0f, SHOW_TIME, [this](float alpha) { SetLabelAlpha(alpha); },
        [this, text] {
            _text->SetText(_switch ? CountdownText() : text);
            _alphaInterp.Interpolate<float>(0.0f, 1.0f, SHOW_TIME, [this](float alpha) { SetLabelAlpha(alpha); });
        });
}

// The text for the state, whatever _switch says. A waiting label that doesn't switch has the
// countdown as its only text.
std::string MuseumButtonForMap::GetText() const {
    if (_atcive) {
        return GetString(_activeTextId);
    }
    return _enambleSwitch ? GetString(_normalTextId) : CountdownText();
}

std::string MuseumButtonForMap::CountdownText() const {
    return ReplaceAll(GetString(_switchableTextId), "[n]",
                      FormatCountdown(_harvestManager->TimeToHarvesting(), eCountdown::MINUTES));
}

void MuseumButtonForMap::SetLabelAlpha(float alpha) {
    _text->SetAlpha(alpha);
}

void MuseumButtonForMuseum::Describe(Schema<MuseumButtonForMuseum>& schema) {
    schema.Required("normalBtn", &MuseumButtonForMuseum::_normalBtn);
    schema.Required("activeBtn", &MuseumButtonForMuseum::_activeBtn);
    schema.Required("timerText", &MuseumButtonForMuseum::_timerText);
}

void MuseumButtonForMuseum::OnStart() {
    Refresh();
}

void MuseumButtonForMuseum::OnFrame() {
    Refresh();
}

// The countdown is rewritten on each frame while the harvest waits; once it is ready the timer
// text is left as it was.
void MuseumButtonForMuseum::Refresh() {
    Activate(IsReady(*_harvestManager));
    if (!_atcive) {
        _timerText->SetText(FormatCountdown(_harvestManager->TimeToHarvesting(), eCountdown::MINUTES));
    }
}

void MuseumButtonForMuseum::Activate(bool isReady) {
    // The first call sets the looks whatever the layout began with.
    if (isReady == _atcive && _isStarted) {
        return;
    }
    // Taken before _atcive is overwritten. A first call with false sets the looks but raises
    // nothing, as the state was false already; a first call with true does both.
    const bool isChange = isReady != _atcive;
    _isStarted = true;
    _atcive = isReady;
    _normalBtn->SetActive(!isReady);
    _activeBtn->SetActive(isReady);
    if (isChange) {
        _onActivate.Raise(isReady);
    }
}

void MuseumActiveAnimate::Describe(Schema<MuseumActiveAnimate>&) {}

// Subscribes on waking because a button can raise its first change as early as its own OnStart.
void MuseumActiveAnimate::OnWake() {
    _button = Object().GetComponentInParent<MuseumButton>();
    if (_button) {
        _button->OnActivate().Subscribe(this, &MuseumActiveAnimate::OnChange);
    }
}

void MuseumActiveAnimate::OnChange(bool isReady) {
    if (isReady == _active) {
        return;
    }
    _active = isReady;
    if (isReady) {
        // An earlier pulse may still be in its rest when the harvest gets ready again. It would
        // find _active true and go on, and two loops would then drive the same scale.
        _pulse.Stop();
        _pulse = StartRoutine(Pulse());
    } else {
        _scaleInterp.ForcedComplete();
    }
}

Routine MuseumActiveAnimate::Pulse() {
    while (_active) {
        co_await _scaleInterp.Interpolate<float>(
            0.0f, 2.0f, CHANGE_TIME,
            [this](float value) {
                // Out to the big size and back within one beat.
                const float pingPong = value <= 1 ? value : 2 - value;
                // As the value goes through 0, 0.5, 1, 1.5 and 2, the scale goes through 0.95,
                // 1.025, 1.1, 1.025 and 0.95, so beats join without a jump.
                GetTransform().SetLocalScale(LerpUnclamped(SMALL, BIG, pingPong));
            },
            {}, INTERPOLATE_TYPE_SIN_DECEL);
        // The harvest may have been collected during the beat; leaving here skips the rest.
        if (!_active) {
            co_return;
        }
        co_await Seconds{CHANGE_TIME};
    }
}

}  // namespace ottra::museum
