#include "map/MainHourlyBonusBtn.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/sound/SoundManager.h"
#include "ui/strings/NumberFormat.h"

namespace ottra::map {

void MainHourlyBonusBtn::Describe(Schema<MainHourlyBonusBtn>& schema) {
    schema.Required("normalBtn", &MainHourlyBonusBtn::_normalBtn);
    schema.Required("activeBtn", &MainHourlyBonusBtn::_activeBtn);
    schema.Required("timerText", &MainHourlyBonusBtn::_timerText);
    schema.Required("coinsText", &MainHourlyBonusBtn::_coinsText);
}

std::string MainHourlyBonusBtn::TimerText(double seconds) {
    const auto total = static_cast<long long>(std::floor(std::max(seconds, 0.0)));
    return fmt::format("{:02}:{:02}", total / 60 % 60, total % 60);
}

void MainHourlyBonusBtn::SetIsDisableHarvestingActivationLogic(bool isDisabled) {
    _isDisableHarvestingActivationLogic = isDisabled;
    if (!isDisabled) {
        RefreshCoins();
    }
}

void MainHourlyBonusBtn::OnStart() {
    _normalBtn->SetActive(true);
    _activeBtn->SetActive(false);
    if (IsReady()) {
        ApplyLook(false);
    }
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
        _ellapsedTime += Time::Delta();
        if (_ellapsedTime > SHOW_TIME) {
            _ellapsedTime = 0;
            RefreshTimer();
        }
    }
}

void MainHourlyBonusBtn::ApplyLook(bool isPlayReadyAnimation) {
    const bool ready = isPlayReadyAnimation || IsReady();
    if (ready == _active) {
        return;
    }
    _active = ready;
    _normalBtn->SetActive(!ready);
    _activeBtn->SetActive(ready);
    RefreshCoins();
    RefreshTimer();
    if (ready) {
        SoundManager::PlaySound("VisitorsBonusBtnActivated");
    }
}

void MainHourlyBonusBtn::RefreshTimer() {
    _timerText->SetText(TimerText(_harvestingManager->TimeToHarvesting()));
}

void MainHourlyBonusBtn::RefreshCoins() {
    _coinsText->SetText(BigNumberFormatter::Format(_harvestingManager->CalcCoins()));
}

}  // namespace ottra::map
