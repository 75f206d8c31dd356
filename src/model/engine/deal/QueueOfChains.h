#pragma once

#include <optional>
#include <vector>

#include "base/Numbers.h"
#include "crypto/QMSimpleRandom.h"
#include "level/Level.h"
#include "model/engine/ModelBase.h"
#include "model/special/QueueOfChains.h"

namespace ottra::model {

/// The plan behind the deal, and how far play has strayed from it.
///
/// A chain is the run of field cards taken after one talon card. The plan says how long each chain should be; the
/// face strategies deal towards it. Cards that a chain was owed but did not get are carried over to the next.
class ModelBase::QueueOfChains {
public:
    /// The bare list of chain lengths. Its own name is hidden in here by this class's.
    using Plan = model::QueueOfChains;

    explicit QueueOfChains(QMSimpleRandom& random) : _random(random) {}

    /// With `isCanChangeChain` the plan is a copy of `queueOfChains` bent to end the level at `karma` (see KarmaFit.h);
    /// without, it is taken as it is. No queue, or an empty one, means no plan.
    void Init(int karma, int maxEmptyChains, const level::ILevel& level, const std::optional<Plan>& queueOfChains,
              float undoIncChainProbability, bool isCanChangeChain);

    /// Without a plan, the questions about needs are reported and answer 0.
    bool IsExist() const { return _baseChains.has_value(); }
    /// The planned length of the chain that many after the current one.
    int GetNeededCardsInChain(int chainIndexDisplacement) const;
    /// What the current chain still has to deliver, carried cards included. Negative once it has given too many.
    int GetNeededCardsInCurrentChain() const;
    int GetExcessCardsInCurrentChain() const;
    /// The carried cards. They stop counting once the player has bought cards.
    int AdditionalCards() const { return _isSomeCardsWasBought ? 0 : _additionalCardsCount; }
    /// The index of the current chain.
    int Displacement() const { return Count(_realChains) - 1; }
    int ExpectedKarma() const { return _karma; }
    int LongestChain() const;
    bool IsSomeCardsWasBought() const { return _isSomeCardsWasBought; }

    // Moves, each with its undo.
    void RemoveCardFromFieldInCurrentChain() { ++_realChains.back(); }
    void AddCardToFieldInCurrentChain() { --_realChains.back(); }
    void GoToNextChain() { _realChains.push_back(0); }
    void GoToPrevChain();
    void IncAdditionalCardsCount(int count);
    void DecAdditionalCardsCount(int count);

    /// Now and then an undo is rewarded with one more carried card. Always draws a number.
    void TryToIncAdditionalCardsForUndo();
    /// A free card has joined the talon: one of the coming chains is split in two.
    void AddCardToTalon();
    /// A bought card has joined the talon: its chain is planned as one card long, or empty.
    void BuyCard(bool isEmptyChain);

    Msg<> Serialize() const;
    /// Throws BadSave.
    void Deserialize(const Msg<>& saved);

private:
    /// How many chains in a row, just before a current one that is still empty, took no card.
    int LastEmptyChainsCount() const;
    void SplitComingChain();

    QMSimpleRandom& _random;
    std::optional<Plan> _baseChains;
    std::vector<int> _realChains{0};  ///< Cards taken in each chain so far. Never empty; the last is the current.
    int _cardsInTalon = 0;            ///< All that the level has had, drawn or not.
    int _additionalCardsCount = 0;
    float _undoIncChainProbability = 0;
    int _karma = 0;
    int _maxEmptyChains = 0;  ///< After this many empty chains in a row, the next one gets at least a card.
    bool _isSomeCardsWasBought = false;
};

}  // namespace ottra::model
