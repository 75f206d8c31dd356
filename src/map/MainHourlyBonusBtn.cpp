/*
 * Shows the hourly bonus by polling the harvesting manager each frame and comparing its answer
 * with `_active`, the look now on screen. `ApplyLook` is the one place that changes `_active`, and
 * it switches the two button objects, texts, animation and sound together. While the disable flag
 * is set, neither the polling nor the coin event changes anything, but a direct request for the
 * new bonus animation still gets through. `FlyingHourlyBonus` sends a copy of an icon to this
 * button.
 */
#include "map/MainHourlyBonusBtn.h"

#include "engine/animation/Animator.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/sound/SoundManager.h"
#include "ui/strings/NumberFormat.h"
#include "ui/widgets/FlyingResource.h"

namespace ottra::map {

void MainHourlyBonusBtn::Describe(Schema<MainHourlyBonusBtn>& schema) {
    schema.Required("normalBtn", &MainHourlyBonusBtn::_normalBtn);
    schema.Required("activeBtn", &MainHourlyBonusBtn::_activeBtn);
    schema.Required("timerText", &MainHourlyBonusBtn::_timerText);
    schema.Required("coinsText", &MainHourlyBonusBtn::_coinsText);
    schema.Field("animator", &MainHourlyBonusBtn::_animator);
}

void MainHourlyBonusBtn::SetIsDisableHarvestingActivationLogic(bool isDisabled) {
    _isDisableHarvestingActivationLogic = isDisabled;
    // Coin updates were skipped while the flag was set, so the amount is caught up here; the look
    // and countdown follow in `OnFrame`.
    if (!isDisabled) {
        RefreshCoins();
    }
}

void MainHourlyBonusBtn::OnStart() {
    // The ready look may have been asked for while the button was still hidden.
    _normalBtn->SetActive(!_active);
    _activeBtn->SetActive(_active);
    if (IsReady()) {
        ApplyLook(false);
    }
    // Needed even after `ApplyLook`, which returns before its own refreshes when the look already
    // matches.
    RefreshTimer();
    _harvestingManager->OnUpdateCoins().Subscribe(this, [this] {
        if (!_isDisableHarvestingActivationLogic) {
            RefreshCoins();
        }
    });
    RefreshCoins();
}

void MainHourlyBonusBtn::OnFrame() {
    if (_isDisableHarvestingActivationLogic) {
        return;
    }
    if (IsReady() != _active) {
        ApplyLook(false);
    }
    if (!_active) {
        // The sum restarts from zero, so a refresh falls on the first frame past the limit: with
        // frames of 0.2 s, on the third, at 0.6 s.
        _ellapsedTime += Time::Delta();
        if (_ellapsedTime > SHOW_TIME) {
            _ellapsedTime = 0;
            RefreshTimer();
        }
    }
}

void MainHourlyBonusBtn::ApplyLook(bool isPlayReadyAnimation) {
    // A requested animation forces the ready look even if the manager is not ready yet; unless the
    // disable flag is set, the next `OnFrame` compares again and may turn it back.
    const bool ready = isPlayReadyAnimation || IsReady();
    if (ready == _active) {
        return;
    }
    _active = ready;
    _normalBtn->SetActive(!ready);
    _activeBtn->SetActive(ready);
    RefreshCoins();
    RefreshTimer();
    PlayLookState(isPlayReadyAnimation);
    if (ready) {
        SoundManager::PlaySound("VisitorsBonusBtnActivated");
    }
}

void MainHourlyBonusBtn::PlayLookState(bool isPlayReadyAnimation) {
    if (!_animator) {
        return;
    }
    // Chosen from `_active` and not from the manager, so that `OnEnable` can restart the state
    // that fits the look on screen.
    if (!_active) {
        _animator->Play("Idle");
    } else {
        _animator->Play(isPlayReadyAnimation ? "ReadyNewHarvesting" : "CollectReady");
    }
}

void MainHourlyBonusBtn::RefreshTimer() {
    _timerText->SetText(FormatCountdown(_harvestingManager->TimeToHarvesting(), eCountdown::MINUTES_OF_HOUR));
}

void MainHourlyBonusBtn::RefreshCoins() {
    _coinsText->SetText(BigNumberFormatter::Format(_harvestingManager->CalcCoins()));
}

void FlyingHourlyBonus::Describe(Schema<FlyingHourlyBonus>& schema) {
    schema.Required("flyingObj", &FlyingHourlyBonus::_flyingObj);
    schema.Required("mainHourlyBonusBtn", &FlyingHourlyBonus::_mainHourlyBonusBtn);
}

void FlyingHourlyBonus::Fly(Vec2 from, std::function<void()> onComplete) {
    const Ref<FlyingResourceObj> icon = _flyingObj->CloneMe(Object(), from);
    icon->Show();
    icon->Fly(Ref(&_mainHourlyBonusBtn->GetTransform()), std::move(onComplete), FLIGHT_TIME);
}

}  // namespace ottra::map
