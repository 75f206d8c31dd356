/*
 * Shows the player's gold plus a virtual amount that others can add or take away for show. Changes
 * of gold reach the counter only while no named update lock is held; releasing the last lock reads
 * the gold afresh. Flying coins write to the counter directly under such a lock and release it
 * when they land. Locks on sorting and on the add button are kept in lists of their own and do not
 * affect the number.
 */
#include "map/CoinsPanel.h"

#include <algorithm>

#include "ads/IAdManager.h"
#include "base/Assert.h"
#include "engine/layout/Canvas.h"
#include "engine/schema/Schema.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/widgets/AnimatedCounter.h"
#include "ui/widgets/FlyingResource.h"

namespace ottra::map {

// The same id may be held more than once and each call drops one entry, so every push needs its
// own pop.
void MoveLockers::Pop(std::string_view id) {
    const auto found =
        std::find_if(_lockers.begin(), _lockers.end(), [id](const auto& pair) { return pair.first == id; });
    if (found != _lockers.end()) {
        _lockers.erase(found);
    }
}

bool MoveLockers::IsRaised() const {
    // all_of is true for an empty list, hence the separate check. With one locker asking true and
    // another false the panel stays down, and popping the second raises it.
    return !_lockers.empty() &&
           std::all_of(_lockers.begin(), _lockers.end(), [](const auto& pair) { return pair.second; });
}

void CoinsPanel::Describe(Schema<CoinsPanel>& schema) {
    schema.Required("counter", &CoinsPanel::_counter);
    schema.Field("flyingCoins", &CoinsPanel::_flyingCoins);
    schema.Field("alertIcon", &CoinsPanel::_alertIcon);
    schema.Handler("OnClickAdd", &CoinsPanel::OnClickAdd);
}

void CoinsPanel::OnStart() {
    if (!_inst) {
        _inst = Ref(this);
    } else {
        Assert::Check(false, "CoinsPanel.Start: instance already exists");
    }
    _selfCanvas = GetComponent<Canvas>();
    _coinsManager->Coins().OnUpdate().Subscribe(this, &CoinsPanel::OnGoldChanged);
    // Fills the counter with the present gold without waiting for the first change.
    OnGoldChanged(_coinsManager->Coins().Value());
    if (const Ref<ad::IAdManager> adverts = DI::Get<ad::IAdManager>()) {
        adverts->OnRewardedVideoComplete().Subscribe(this, [this](bool /*isWatched*/) {
            // Whether the video was watched does not matter here, since the icon asks again if
            // another can be shown.
            CoroutineInterpolator::TimerUnmanaged(this, AFTER_VIDEO_DELAY, [this] { RefreshAlertIcon(); });
        });
    }
    RefreshAlertIcon();
}

void CoinsPanel::RefreshAlertIcon() {
    if (_alertIcon) {
        const Ref<ad::IAdManager> adverts = DI::Get<ad::IAdManager>();
        _alertIcon->SetActive(adverts && adverts->IsCanShowRewardedVideo());
    }
}

void CoinsPanel::OnDestroy() {
    // A second panel never became the instance, so its end must not clear the first one's entry.
    if (_inst.Get() == this) {
        _inst = nullptr;
    }
}

std::int64_t CoinsPanel::Shown() const {
    return _counter->Value();
}

void CoinsPanel::ShowNumber(std::int64_t value) {
    _counter->SetValue(value);
}

void CoinsPanel::OnGoldChanged(int gold) {
    // A change that arrives under a lock is not stored, because UnlockUpdate reads the current
    // gold itself.
    if (!IsLocked()) {
        ShowNumber(static_cast<std::int64_t>(gold) + _virtualCoins);
    }
}

void CoinsPanel::UnlockUpdate(const std::string& id) {
    // Locks form a set, so one release undoes repeated locks under the same id, while other ids
    // still hold the number.
    _lockedObjects.erase(id);
    if (!IsLocked()) {
        ShowNumber(static_cast<std::int64_t>(_coinsManager->Coins().Value()) + _virtualCoins);
    }
}

void CoinsPanel::IncVirtualCoins(int coins) {
    // Kept as well as shown, so that later updates include it: with gold at 100, adding 20 shows
    // 120, and gold changing to 130 then shows 150.
    _virtualCoins += coins;
    ShowNumber(Shown() + coins);
}

void CoinsPanel::DecVirtualCoins(int coins) {
    _virtualCoins -= coins;
    ShowNumber(Shown() - coins);
}

void CoinsPanel::ResetVirtualCoins() {
    const int offset = _virtualCoins;
    _virtualCoins = 0;
    ShowNumber(Shown() - offset);
}

void CoinsPanel::AnimateAddingCoinsAndUnlockUpdate(std::string id, int before, int count, Vec2 from,
                                                   std::function<void()> onComplete) {
    // The lock goes first, so that onComplete runs with this hold on the number already released.
    auto finish = Guard([this, id, onComplete = std::move(onComplete)] {
        UnlockUpdate(id);
        if (onComplete) {
            onComplete();
        }
    });
    if (!_flyingCoins) {
        // With no coins to fly, the lock is released and onComplete runs before this method
        // returns.
        finish();
        return;
    }
    // Writes past the lock: with 100 before and 50 to add, the counter runs from 100 to 150, plus
    // any virtual coins.
    _flyingCoins->Run(before, before + count, from, _counter->GetTransform().Position(),
                      Guard([this](int amount) { ShowNumber(static_cast<std::int64_t>(amount) + _virtualCoins); }),
                      std::move(finish));
}

void CoinsPanel::PushMoveLocker(std::string id, bool isMoveUp) {
    _moveLocker.Push(std::move(id), isMoveUp);
    ApplyMoveLockers();
}

void CoinsPanel::PopMoveLocker(std::string_view id) {
    _moveLocker.Pop(id);
    ApplyMoveLockers();
}

void CoinsPanel::ApplyMoveLockers() {
    // Without a canvas the lockers are still recorded, but the sorting is left alone.
    if (!_selfCanvas) {
        return;
    }
    const bool isRaised = _moveLocker.IsRaised();
    _selfCanvas->SetOverrideSorting(isRaised);
    if (isRaised) {
        _selfCanvas->SetSortingOrder(RAISED_ORDER);
    }
}

void CoinsPanel::PopLockClick(std::string_view id) {
    const auto found = std::find(_clickLocker.begin(), _clickLocker.end(), id);
    if (found != _clickLocker.end()) {
        _clickLocker.erase(found);
    }
}

void CoinsPanel::OnClickAdd() {
    if (_clickLocker.empty()) {
        _purchaseManager->BuyMoney(nullptr);
    }
}

}  // namespace ottra::map
