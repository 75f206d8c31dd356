/*
 * Decides when the visitors' coins are ready and pays them out. Readiness is the stored start time
 * plus the current period, compared with the clock, so moving the start is how the harvest is
 * switched on, made ready or restarted. The nested writer changes the timers through the
 * transaction's profile and asks the manager for everything it needs to know.
 */
#include "museum/HarvestingManager.h"

#include <utility>

namespace ottra::museum {

/// The harvest's timers within one transaction.
class HarvestingManager::Writable final : public IHarvestingManagerWritable {
public:
    Writable(HarvestingManager& parent, profile::IProfileWritable profile)
        : _parent(parent), _profile(std::move(profile)) {}

    // With a period of 3600 seconds at 12:00, the start becomes 11:00 and the harvest is due at
    // once. Storing a real time is also what makes Enable true.
    void SetEnable() override { StartPeriodAt(PeriodAgo()); }
    void SetToHarvest() override {
        // Without this check, writing a start time would itself switch the harvest on.
        if (_parent.Enable()) {
            StartPeriodAt(PeriodAgo());
        }
    }
    void ResetTimer() override { StartPeriodAt(_parent.Now()); }
    void Harvest() override;
    // The end is counted from now, so a new bonus replaces what is left of a running one.
    void AddBonusTime(int seconds) override {
        _profile.Harvesting().SetBonusTime(_parent.Now() + TimeSpan::FromSeconds(seconds));
    }
    void SpeedUpFromWheel() override;
    void SendUpdateCoins() override { _parent._onUpdateCoins.Raise(); }

private:
    /// A period that started this long ago has just ended.
    DateTime PeriodAgo() const { return _parent.Now() - TimeSpan::FromSeconds(_parent.Period()); }
    void StartPeriodAt(DateTime start) { _profile.Harvesting().SetTime(start); }

    HarvestingManager& _parent;
    profile::IProfileWritable _profile;
};

void HarvestingManager::Writable::Harvest() {
    if (!_parent.IsCanHarvest()) {
        return;
    }
    int coins = _parent.CalcCoins();
    if (_parent._purchaseManager && _parent._purchaseManager->IsAnySubscriptionActive()) {
        coins *= 2;
    }
    _parent._coinsManager->CoinsInc(coins, _profile);
    // The next period starts from now, so time waited beyond the due moment earns nothing. The
    // amount is worked out before this and the event comes last, carrying the doubled sum if a
    // subscription is active.
    ResetTimer();
    _parent._onHarvest.Raise(coins);
}

void HarvestingManager::Writable::SpeedUpFromWheel() {
    // A harvest that is ready stays ready. Otherwise the wait starts over, or the shorter period,
    // measured from the old start, could make it due at once.
    if (!_parent.IsCanHarvest()) {
        ResetTimer();
    }
    // Whole hours only: 5400 seconds count as 1.
    const int hours = _parent._conf->Harvesting().BonusDuration() / 3600;
    _profile.Harvesting().SetBonusTime(_parent.Now() + TimeSpan::FromHours(hours));
}

bool HarvestingManager::Enable() const {
    return _profile->Harvesting().Time() > profile::HarvestingProfile::NEVER;
}

DateTime HarvestingManager::Time() const {
    return Now() + TimeSpan::FromSeconds(TimeToHarvesting());
}

// Negative once the harvest is overdue. The period is the one in force now, so the answer can jump
// when a bonus begins or ends.
double HarvestingManager::TimeToHarvesting() const {
    const DateTime ready = _profile->Harvesting().Time() + TimeSpan::FromSeconds(Period());
    return (ready - Now()).TotalSeconds();
}

bool HarvestingManager::IsCanHarvest() const {
    return TimeToHarvesting() <= 0;
}

int HarvestingManager::CalcCoins() const {
    int coins = _conf->Harvesting().BaseCoins();
    const auto& chapters = _conf->Chapters();
    // The current chapter is not counted: in chapter 4, the bonuses of chapters 1 to 3 are added
    // to the base. A chapter absent from the configuration adds nothing.
    for (int chapter = 1; chapter < _gameProgressManager->CurrentChapterId(); ++chapter) {
        if (const auto* completed = chapters.GetChapter(chapter)) {
            coins += completed->VisitorBonus();
        }
    }
    return coins;
}

std::unique_ptr<IHarvestingManagerWritable> HarvestingManager::GetWritable(const profile::IProfileWritable& profile) {
    return std::make_unique<Writable>(*this, profile);
}

int HarvestingManager::Period() const {
    const auto& harvesting = _conf->Harvesting();
    const bool isBonus = (_profile->Harvesting().BonusTime() - Now()).TotalSeconds() > 0;
    return isBonus ? harvesting.BonusTime() : harvesting.Time();
}

DateTime HarvestingManager::Now() const {
    return _timeSystem->TimeUtc();
}

}  // namespace ottra::museum
