#pragma once

#include <vector>

#include "base/Lifetime.h"
#include "core/UpdatableValue.h"
#include "model/special/Vocabulary.h"
#include "profile/ProfileTransaction.h"

namespace ottra::profile {

/// The player's pearls, boosts and free uses, as amounts that counters on screen can watch. Coins are `CoinsManager`'s.
class VirtualGoodsManager final : public Lifetime {
    enum eGood { PEARLS, FREE_ROUNDS, DOUBLE_CREDITS, DOUBLE_CREDITS_USED, FREE_UNDO, FREE_WILDS, FREE_CARDS, BOOSTS };

public:
    /// The same amounts within one transaction. A change reaches the watchers at once, before the save:
    ///
    ///     _goods->GetWritable(transaction).FreeUndo().Increase(-1);
    class Writable {
    public:
        IUpdatableValueWritable<int>& Pearls() { return _goods[PEARLS]; }
        IUpdatableValueWritable<int>& FreeRounds() { return _goods[FREE_ROUNDS]; }
        IUpdatableValueWritable<int>& DoubleCredits() { return _goods[DOUBLE_CREDITS]; }
        IUpdatableValueWritable<int>& DoubleCreditsUsed() { return _goods[DOUBLE_CREDITS_USED]; }
        IUpdatableValueWritable<int>& FreeUndo() { return _goods[FREE_UNDO]; }
        IUpdatableValueWritable<int>& FreeWilds() { return _goods[FREE_WILDS]; }
        IUpdatableValueWritable<int>& FreeCards() { return _goods[FREE_CARDS]; }
        IUpdatableValueWritable<int>* GetBoost(model::eBoost boost);

    private:
        friend class VirtualGoodsManager;

        std::vector<UpdatableValueInt::Writable> _goods;
    };

    VirtualGoodsManager();

    const IUpdatableValue<int>& Pearls() const { return _goods[PEARLS]; }
    /// Level starts without an entry price.
    const IUpdatableValue<int>& FreeRounds() const { return _goods[FREE_ROUNDS]; }
    /// Wins that pay double: those granted, and those of them used.
    const IUpdatableValue<int>& DoubleCredits() const { return _goods[DOUBLE_CREDITS]; }
    const IUpdatableValue<int>& DoubleCreditsUsed() const { return _goods[DOUBLE_CREDITS_USED]; }
    const IUpdatableValue<int>& FreeUndo() const { return _goods[FREE_UNDO]; }
    const IUpdatableValue<int>& FreeWilds() const { return _goods[FREE_WILDS]; }
    const IUpdatableValue<int>& FreeCards() const { return _goods[FREE_CARDS]; }
    /// Warns and gives null for a value that is no boost.
    const IUpdatableValue<int>* GetBoost(model::eBoost boost) const;

    Writable GetWritable(const IProfileWritable& profile) const;

private:
    std::vector<UpdatableValueInt> _goods;  ///< By `eGood`, with the boosts in their own order at the end.
};

using IVirtualGoodsManager = VirtualGoodsManager;
using IVirtualGoodsManagerWritable = VirtualGoodsManager::Writable;

}  // namespace ottra::profile
