/*
 * Drives what a fortune wheel shows: the content of its sectors, its lamps and the course of its
 * spin. WheelLighting pairs the inner and outer lamps by index and animates them with endless
 * routines, which run until all routines are stopped. WheelSpin holds no state and turns elapsed
 * time into eased steps, and steps into a lit sector.
 */
#include "windows/wheel/WheelParts.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "engine/draw/Image.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/strings/NumberFormat.h"

namespace ottra::windows {

void WheelSector::Describe(Schema<WheelSector>& schema) {
    schema.Required("panel", &WheelSector::_panel);
    schema.Required("sectorTexts", &WheelSector::_sectorTexts);
    schema.Required("sectorLight", &WheelSector::_sectorLight);
    schema.Field("slots", &WheelSector::_slots);
    schema.Field("icons", &WheelSector::_icons);
}

// Keeps the original texts as templates, because Fill overwrites the labels and a second Fill
// would find no "[count]" left. Fill indexes this list alongside the labels, so it must run after
// waking.
void WheelSector::OnWake() {
    for (const Ref<Label>& label : _sectorTexts) {
        _layoutTexts.push_back(label->Text());
    }
}

std::string WheelSector::RewardSprite(eWheelReward kind) {
    switch (kind) {
        case eWheelReward::FREE_ROUNDS: return "RewardFreeRounds";
        case eWheelReward::COINS: return "RewardCoins";
        case eWheelReward::DOUBLE_CREDITS: return "RewardDoubleCredits";
        case eWheelReward::HARVEST: return "RewardHarvest";
        case eWheelReward::JOKER: return "RewardWild";
        case eWheelReward::UNDO: return "RewardUndo";
        case eWheelReward::ADD_CARDS: return "RewardAddCards";
    }
    // Reached only by a value outside the enumerators, which then gets the coin icon.
    return "RewardCoins";
}

void WheelSector::SetLight(bool isOn) {
    _sectorLight->SetActive(isOn);
}

void WheelSector::Fill(const WheelReward& reward) {
    const std::vector<conf::WheelPrize>& prizes = reward.Rewards();
    for (std::size_t i = 0; i < std::min(_sectorTexts.size(), prizes.size()); ++i) {
        // A prize without a count leaves its label untouched.
        if (prizes[i].count) {
            _sectorTexts[i]->SetText(
                ReplaceAll(_layoutTexts[i], "[count]", BigNumberFormatter::Format(*prizes[i].count)));
        }
    }
    // Goes over every slot rather than only the filled ones, so that surplus slots are hidden and
    // slots hidden by an earlier Fill come back. With three slots and two prizes, the third is
    // hidden.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i]->SetActive(i < prizes.size());
    }
    for (std::size_t i = 0; i < std::min(_icons.size(), prizes.size()); ++i) {
        // If no sprite is found, the icon keeps the one it has.
        if (const SpritePtr sprite = Resources::FindSprite(RewardSprite(prizes[i].kind))) {
            _icons[i]->SetSprite(sprite);
        }
    }
}

void WheelSector::Bounce(float delay, float time) {
    Transform& panel = _panel->GetTransform();
    // Hidden before the timer starts, so the content does not show during the delay.
    panel.SetLocalScale(0);
    CoroutineInterpolator::TimerUnmanaged(this, delay, [this, time, &panel] {
        CoroutineInterpolator::InterpolateUnmanaged<float>(
            this, 0, 1, time, [&panel](float scale) { panel.SetLocalScale(scale); }, {}, INTERPOLATE_TYPE_SPRING_063);
    });
}

void WheelLamp::Describe(Schema<WheelLamp>& schema) {
    schema.Required("image", &WheelLamp::_image);
    schema.Required("active", &WheelLamp::_active);
    schema.Required("disabled", &WheelLamp::_disabled);
}

// Swaps the sprite, so a lamp that is off is still drawn.
void WheelLamp::SetActive(bool isOn) {
    _image->SetSprite(isOn ? _active : _disabled);
}

void WheelLighting::Describe(Schema<WheelLighting>& schema) {
    schema.Required("arrowLamp", &WheelLighting::_arrowLamp);
    schema.Required("innerLamps", &WheelLighting::_innerLamps);
    schema.Required("outerLamps", &WheelLighting::_outerLamps);
    schema.Field("animation", &WheelLighting::_animation);
}

void WheelLighting::Initialize(std::vector<Ref<IWheelSector>> sectors, float idleDelay) {
    _sectors = std::move(sectors);
    // Lamps beyond the shorter ring have no partner and are left out of every pattern.
    _lampCount = static_cast<int>(std::min(_innerLamps.size(), _outerLamps.size()));
    _lamps.clear();
    for (int i = 0; i < _lampCount; ++i) {
        _lamps.push_back({_innerLamps[i]->GetComponent<WheelLamp>(), _outerLamps[i]->GetComponent<WheelLamp>()});
    }
    // Stopping first keeps a repeated call from leaving two idle routines writing to the same
    // lamps.
    StopAllRoutines();
    StartRoutine(Idle(idleDelay));
}

// Also ends blinking; lamps and sector lights stay as the last step left them.
void WheelLighting::StopAll() {
    StopAllRoutines();
}

void WheelLighting::StartIdle() {
    StopAllRoutines();
    StartRoutine(Idle(0));
}

// Nothing is touched until the delay has passed. After that the pointer's lamp and the sector
// lights go out once, and the loop only changes the paired lamps.
Routine WheelLighting::Idle(float delay) {
    if (delay > 0) {
        co_await Seconds{delay};
    }
    _arrowLamp->SetActive(false);
    for (const Ref<IWheelSector>& sector : _sectors) {
        sector->SetLight(false);
    }
    const int n = _lampCount;
    for (int step = 0;;) {
        if (_animation == eAnimation::DEFAULT) {
            for (int i = 0; i < n; ++i) {
                // Lights every fourth lamp. With 16 pairs, step 0 lights outer lamps 0, 4, 8, 12
                // and inner lamps 15, 11, 7, 3; step 1 lights outer 1, 5, 9, 13 and inner 14, 10,
                // 6, 2, so the rings run in opposite directions.
                const bool isOn = step == i % 4;
                _lamps[n - 1 - i].inner->SetActive(isOn);
                _lamps[i].outer->SetActive(isOn);
            }
            step = (step + 1) % 4;
            co_await Seconds{0.5f};
        } else {
            for (int i = 0; i < n; ++i) {
                // Even and odd pairs take turns, with both rings in step.
                const bool isOn = step == i % 2;
                _lamps[i].inner->SetActive(isOn);
                _lamps[i].outer->SetActive(isOn);
            }
            step = (step + 1) % 2;
            co_await Seconds{0.8f};
        }
    }
}

// Sector 3 of a 16-pair wheel gets pairs 6 and 7 by the first test and pair 5 by the second. The
// remainder closes the ring: pair 15 counts as next to pair 0 and so belongs to sector 0.
bool WheelLighting::IsPairOfSector(int pair, int lampCount, int sectorId) {
    return pair / 2 == sectorId || ((pair + 1) % lampCount) / 2 == sectorId;
}

// Rewrites every sector light and lamp pair, so the previous sector needs no separate clearing.
// The pointer's lamp is left alone.
void WheelLighting::LightSingleSector(int sectorId, bool lightInner) {
    for (int k = 0; k < static_cast<int>(_sectors.size()); ++k) {
        _sectors[k]->SetLight(k == sectorId);
    }
    for (int i = 0; i < _lampCount; ++i) {
        const bool isLit = sectorId >= 0 && IsPairOfSector(i, _lampCount, sectorId);
        _lamps[i].inner->SetActive(isLit && lightInner);
        _lamps[i].outer->SetActive(isLit);
    }
}

// Does not stop the idle routine, which writes to the same lamps; call StopAll first if it is
// running.
void WheelLighting::StartBlinking(int sectorId) {
    StartRoutine(Blink(sectorId));
}

Routine WheelLighting::Blink(int sectorId) {
    for (bool isOn = true;; isOn = !isOn) {
        // The id -1 matches no sector, which makes the dark half of each blink.
        LightSingleSector(isOn ? sectorId : -1, true);
        _arrowLamp->SetActive(isOn);
        co_await Seconds{0.5f};
    }
}

float WheelSpin::Steps(float target, float time) {
    // Avoids dividing by a zero target below.
    if (target <= 0) {
        return 0;
    }
    // The clamp holds the wheel at its end once TIME has passed. Dividing by the target then gives
    // the share of time used, 0.5 after 3.5 seconds, which the decelerating curve eases.
    const float v = Interpolations::LinearInterpolate(0, target, std::clamp(time / TIME, 0.0f, 1.0f));
    return Interpolations::Interpolate(0, target, v / target, INTERPOLATE_TYPE_SIN_DECEL);
}

int WheelSpin::LitSector(float steps) {
    // The remainder keeps the sign in C++, so 0 steps give -1 and thus 8. Anything above 0 up to 1
    // step gives 7, and just past 1 it becomes 6.
    return 7 - static_cast<int>(std::ceil(steps - 1)) % SECTORS;
}

}  // namespace ottra::windows
