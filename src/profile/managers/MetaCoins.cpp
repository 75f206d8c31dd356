/*
 * Prices goods in coins and adds up tallies of them into a single worth. The calculator reads
 * prices from the tables at the player's present progress, the containers hold counts, and the
 * global container keeps the three containers of one level. Prices are looked up when the worth is
 * asked for, not when a good is booked, so the same tally can be worth something else once the
 * player has moved on.
 */
#include "profile/managers/MetaCoins.h"

#include <utility>

#include "base/Assert.h"
#include "base/Numbers.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/VirtualGoodsManager.h"

namespace ottra::profile {

using model::eBoost;

int MetaCoinsCalculator::FreeRoundCost() const {
    // Goes by the highest opened level, as the boosts do, while undos, wilds and added cards go by
    // the current level. On a replay the two differ.
    return _conf->Levels().GetLevel(_progress->MaxOpenedLevelId()).GoldCost();
}

int MetaCoinsCalculator::BoostCost(eBoost boost) const {
    return _conf->Boosts().GetBoostCost(_progress->MaxOpenedLevelId(), boost).value_or(0);
}

const conf::IConfLevel& MetaCoinsCalculator::CurrentLevel() const {
    return _conf->Levels().GetLevel(_progress->CurrentLevel().LevelId());
}

std::shared_ptr<MetaCoinsContainer> MetaCoinsContainer::CreateFromProfile() {
    const auto goods = DI::Get<IVirtualGoodsManager>();
    auto owned = CreateEmpty();
    owned->IncBoostWild(goods->GetBoost(eBoost::WILD_CARDS)->Value());
    owned->IncBoostWindMill(goods->GetBoost(eBoost::WIND_MILL)->Value());
    owned->IncBoostCut(goods->GetBoost(eBoost::CUT)->Value());
    owned->IncFreeRound(goods->FreeRounds().Value());
    // The 0 books these as free stock, so that they are later counted at their price.
    owned->IncUndo(goods->FreeUndo().Value(), 0);
    owned->IncWildCard(goods->FreeWilds().Value(), 0);
    owned->IncCoins(DI::Get<ICoinsManager>()->Coins().Value());
    return owned;
}

int MetaCoinsContainer::CalculateMetaCoins() const {
    // Only the free uses are multiplied. With an undo at 50, two free ones and one bought for 80
    // give 2 * 50 + 80 = 180; the 80 is already in `_coinsCount`, and pricing the bought one too
    // would count it twice.
    const std::pair<int, int> countsAndPrices[] = {
        {_boostWildCount, _calculator->BoostWildCost()},
        {_boostWindMillCount, _calculator->BoostWindMillCost()},
        {_boostCutCount, _calculator->BoostCutCost()},
        {_freeRoundCount, _calculator->FreeRoundCost()},
        {_undo.free, _calculator->UndoCost()},
        {_wildCards.free, _calculator->WildCardCost()},
        {_additionalCards.free, _calculator->AdditionalCardsCost()},
    };
    int worth = _coinsCount;
    for (const auto& [count, price] : countsAndPrices) {
        Add(worth, WrappingMultiply(count, price));
    }
    return worth;
}

int MetaCoinsContainer::Uses::Total() const {
    return WrappingAdd(free, bought);
}

void MetaCoinsContainer::Add(int& tally, int count) {
    tally = WrappingAdd(tally, count);
}

void MetaCoinsContainer::Add(Uses& uses, int count, int coins) {
    // The whole count goes to one side, so a mix of free and bought uses needs two calls.
    Add(coins == 0 ? uses.free : uses.bought, count);
    IncCoins(coins);
}

void MetaCoinsGlobalContainer::StartNewLevel() {
    // Fresh containers replace the old ones, so a shared pointer copied earlier still shows the
    // previous level.
    _beforeLevel = MetaCoinsContainer::CreateFromProfile();
    _spend = MetaCoinsContainer::CreateEmpty();
    _earn = MetaCoinsContainer::CreateEmpty();

    for (const eBoost boost : _progress->ActiveBoosts()) {
        switch (boost) {
            case eBoost::CUT: _spend->IncBoostCut(1); break;
            case eBoost::WIND_MILL: _spend->IncBoostWindMill(1); break;
            case eBoost::WILD_CARDS: _spend->IncBoostWild(1); break;
            // An unknown boost is reported and left out; the others are still booked.
            default: Assert::Check(false, "MetaCoinsGlobalContainer.StartNewLevel: unknown boost {}", boost);
        }
    }
}

}  // namespace ottra::profile
