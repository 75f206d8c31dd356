/*
 * Settles one use of a boost, with a free unit while the player has one and with coins otherwise.
 * The member pointers in `_good` pick the counter, base price and spending record, so the payment
 * path is the same for each kind. A use counts as paid only if its transaction could be opened.
 */
#include "game/managers/InLevelPurchase.h"

namespace ottra::game {

void InLevelPurchase::OnStart() {
    ((*_virtualGoodsManager).*_good.freeUnits)().OnUpdate().Subscribe(this, [this] { RaiseUpdateState(); });
}

const conf::ConfLevel& InLevelPurchase::Level() const {
    return _conf->Levels().GetLevel(_gameProgressManager->CurrentLevel().LevelId());
}

// With a rising price and a base of 25, the purchases cost 25, then 37 (37.5 cut by the cast),
// then 50 from the third on.
int InLevelPurchase::NextCost() const {
    const int base = (Level().*_good.baseCost)();
    if (!_good.isPriceRising || _buyCount == 0) {
        return base;
    }
    if (_buyCount == 1) {
        return static_cast<int>(static_cast<float>(base) * 1.5f);
    }
    return 2 * base;
}

bool InLevelPurchase::Pay() {
    if (FreeUnits() < 1) {
        const int price = NextCost();
        const bool isPaid = _coinsManager->CoinsTryDecAndOpenTransaction(
            price, _good.category, [this](const profile::IProfileWritable& transaction) { OnPaid(transaction, true); },
            true);
        if (!isPaid) {
            return false;
        }
        // Raised only after a successful payment, so a refused one leaves the price as it was.
        if (_good.isPriceRising) {
            ++_buyCount;
        }
        Record(price);
        return true;
    }
    {
        profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(_good.isFreeUseSaved);
        if (!transaction) {
            return false;
        }
        auto goods = _virtualGoodsManager->GetWritable(transaction);
        (goods.*_good.writableFreeUnits)().Increase(-1);
        OnPaid(transaction, false);
    }
    Record(0);
    return true;
}

void InLevelPurchase::Record(int coins) const {
    if (const auto& spend = _metaCoinsGlobalContainer->Spend()) {
        ((*spend).*_good.spendRecord)(1, coins);
    }
}

}  // namespace ottra::game
