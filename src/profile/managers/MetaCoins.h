#pragma once

#include <memory>

#include "base/Lifetime.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "profile/managers/IGameProgressManager.h"

// The analytics report a level's economy in one currency, meta coins: every good counts at its price in coins.

namespace ottra::profile {

/// The price of one of each good, at the player's present place in the game. A boost that is not on sale counts 0.
class MetaCoinsCalculator final : public Lifetime {
public:
    int BoostWildCost() const { return BoostCost(model::eBoost::WILD_CARDS); }
    int BoostWindMillCost() const { return BoostCost(model::eBoost::WIND_MILL); }
    int BoostCutCost() const { return BoostCost(model::eBoost::CUT); }
    int FreeRoundCost() const;
    int UndoCost() const { return CurrentLevel().UndoBaseCost(); }
    int WildCardCost() const { return CurrentLevel().WildBaseCost(); }
    int AdditionalCardsCost() const { return CurrentLevel().CardsBaseCost(); }

private:
    int BoostCost(model::eBoost boost) const;
    const conf::IConfLevel& CurrentLevel() const;

    DIVar<IGameProgressManager> _progress;
    DIVar<conf::IConf> _conf;
};

using IMetaCoinsCalculator = MetaCoinsCalculator;

/// A tally of goods and coins.
class MetaCoinsContainer {
public:
    static std::shared_ptr<MetaCoinsContainer> CreateEmpty() { return std::make_shared<MetaCoinsContainer>(); }
    /// What the player owns now, apart from free added cards, which the reports have never counted.
    static std::shared_ptr<MetaCoinsContainer> CreateFromProfile();

    int BoostWildCount() const { return _boostWildCount; }
    int BoostWindMillCount() const { return _boostWindMillCount; }
    int BoostCutCount() const { return _boostCutCount; }
    int FreeRoundCount() const { return _freeRoundCount; }
    /// Free and bought together.
    int UndoCount() const { return _undo.Total(); }
    int WildCardCount() const { return _wildCards.Total(); }
    int AdditionalCardsCount() const { return _additionalCards.Total(); }
    int CoinsCount() const { return _coinsCount; }

    void IncBoostWild(int count) { Add(_boostWildCount, count); }
    void IncBoostWindMill(int count) { Add(_boostWindMillCount, count); }
    void IncBoostCut(int count) { Add(_boostCutCount, count); }
    void IncFreeRound(int count) { Add(_freeRoundCount, count); }
    /// `coins` is what was paid for them; 0 means that they came from the free stock.
    void IncUndo(int count, int coins) { Add(_undo, count, coins); }
    void IncWildCard(int count, int coins) { Add(_wildCards, count, coins); }
    void IncAdditionalCards(int count, int coins) { Add(_additionalCards, count, coins); }
    void IncCoins(int count) { Add(_coinsCount, count); }

    /// The worth of it all. What was bought counts at the coins paid for it.
    int CalculateMetaCoins() const;

private:
    struct Uses {
        int free = 0;
        int bought = 0;

        int Total() const;
    };

    static void Add(int& tally, int count);
    void Add(Uses& uses, int count, int coins);

    DIVar<IMetaCoinsCalculator> _calculator;
    int _boostWildCount = 0;
    int _boostWindMillCount = 0;
    int _boostCutCount = 0;
    int _freeRoundCount = 0;
    Uses _undo;
    Uses _wildCards;
    Uses _additionalCards;
    int _coinsCount = 0;
};

using IMetaCoinsContainer = MetaCoinsContainer;

/// The tallies of the level being played, or played last. All three are null until the first level starts.
class MetaCoinsGlobalContainer final : public Lifetime {
public:
    /// Call after the boosts are chosen, which it books as spent, and before booking the entry price.
    void StartNewLevel();

    const std::shared_ptr<IMetaCoinsContainer>& BeforeLevel() const { return _beforeLevel; }
    const std::shared_ptr<IMetaCoinsContainer>& Spend() const { return _spend; }
    const std::shared_ptr<IMetaCoinsContainer>& Earn() const { return _earn; }

private:
    DIVar<IGameProgressManager> _progress;
    std::shared_ptr<IMetaCoinsContainer> _beforeLevel;
    std::shared_ptr<IMetaCoinsContainer> _spend;
    std::shared_ptr<IMetaCoinsContainer> _earn;
};

using IMetaCoinsGlobalContainer = MetaCoinsGlobalContainer;

}  // namespace ottra::profile
