/*
 * Keeps a planned length for each chain beside the count of cards really taken, and works out from
 * the two what the current chain still needs. The last entry of _realChains is the current chain,
 * and its index also picks the entry of the plan, so the two lists are read in step. Init or
 * Deserialize sets the plan up, the moves push, pop and count real chains, and a card that joins
 * the talon changes the plan. Carried cards are a single running sum, kept apart from both lists.
 */
#include "model/engine/deal/QueueOfChains.h"

#include <algorithm>

#include "base/Assert.h"
#include "model/engine/Saving.h"
#include "model/engine/deal/KarmaFit.h"

namespace ottra::model {

namespace {

// Keys shared by Serialize and Deserialize. Their values follow from the order here, so one put in
// the middle would shift those after it.
enum class eMsg {
    BASE_CHAINS,
    REAL_CHAINS,
    ADDITIONAL_CARDS_COUNT,
    UNDO_INC_CHAIN_PROBABILITY,
    KARMA,
    IS_SOME_CARDS_WAS_BOUGHT,
    CARDS_IN_TALON,
    MAX_EMPTY_CHAINS,
};

int CountChainCards(const level::ILevel& level) {
    return static_cast<int>(std::ranges::count_if(level.Cards(), [](const auto& card) {
        const eCard kind = card->Type();
        return kind == eCard::NORMAL || kind == eCard::DOUBLE_NOMINAL || kind == eCard::CHANGE_NOMINAL;
    }));
}

}  // namespace

void ModelBase::QueueOfChains::Init(int karma, int maxEmptyChains, const level::ILevel& level,
                                    const std::optional<Plan>& queueOfChains, float undoIncChainProbability,
                                    bool isCanChangeChain) {
    _karma = karma;
    _maxEmptyChains = maxEmptyChains;
    _undoIncChainProbability = undoIncChainProbability;
    // A negative count becomes 0, since this number later serves as an index into the plan.
    _cardsInTalon = std::max(level.TalonCardsCount(), 0);
    _realChains = {0};

    // An empty plan is dropped here, so that IsExist alone tells whether there are lengths to
    // read.
    if (!queueOfChains || queueOfChains->Size() == 0) {
        _baseChains.reset();
    } else if (isCanChangeChain && _cardsInTalon > 0) {
        _baseChains = KarmaFit(_cardsInTalon, CountChainCards(level), _random).Fit(*queueOfChains, karma);
    } else {
        _baseChains = queueOfChains;
    }
}

int ModelBase::QueueOfChains::GetNeededCardsInChain(int chainIndexDisplacement) const {
    if (!Assert::Check(IsExist(), "QueueOfChains.GetNeededCardsInChain: _baseChains == null")) {
        return 0;
    }
    // This is the bare plan, without carried cards or cards already taken: with chain 3 current, a
    // displacement of 2 reads entry 5.
    return _baseChains->Get(Displacement() + chainIndexDisplacement);
}

int ModelBase::QueueOfChains::GetNeededCardsInCurrentChain() const {
    if (!Assert::Check(IsExist(), "QueueOfChains.GetNeededCardsInCurrentChain: _baseChains == null")) {
        return 0;
    }
    // With 4 planned, 1 taken and 2 carried, the chain needs 4 - 1 + 2 = 5. After a purchase the
    // answer is 3, because the early return skips both the carried cards and the minimum below.
    const int planned = WrappingSubtract(_baseChains->Get(Displacement()), _realChains.back());
    if (_isSomeCardsWasBought) {
        return planned;
    }
    const int needed = WrappingAdd(planned, _additionalCardsCount);
    // With a limit of 2 and real chains 3, 0, 0, 0, two empty chains precede the empty current
    // one, so at least 1 card is needed. Once the current chain has a card the count is 0, and a
    // limit above 0 no longer raises the need.
    return LastEmptyChainsCount() >= _maxEmptyChains ? std::max(needed, 1) : needed;
}

int ModelBase::QueueOfChains::LastEmptyChainsCount() const {
    if (_realChains.back() > 0) {
        return 0;
    }
    // Stepping past the current chain is valid because _realChains has at least one entry. If
    // every earlier chain was empty, the search runs to the end and counts them all.
    const auto previous = _realChains.rbegin() + 1;
    return static_cast<int>(std::find_if(previous, _realChains.rend(), [](int taken) { return taken != 0; }) -
                            previous);
}

int ModelBase::QueueOfChains::GetExcessCardsInCurrentChain() const {
    // A need of -2 gives an excess of 2; a need of 0 or more gives 0.
    return -std::min(GetNeededCardsInCurrentChain(), 0);
}

int ModelBase::QueueOfChains::LongestChain() const {
    return std::max(std::ranges::max(_realChains), 0);
}

void ModelBase::QueueOfChains::GoToPrevChain() {
    // The first chain stays even if undo goes too far, because other methods read back() without a
    // check.
    if (_realChains.size() > 1) {
        _realChains.pop_back();
    }
}

void ModelBase::QueueOfChains::IncAdditionalCardsCount(int count) {
    _additionalCardsCount = WrappingAdd(_additionalCardsCount, count);
}

void ModelBase::QueueOfChains::DecAdditionalCardsCount(int count) {
    _additionalCardsCount = WrappingSubtract(_additionalCardsCount, count);
}

void ModelBase::QueueOfChains::TryToIncAdditionalCardsForUndo() {
    const int percent = TruncateToInt(_undoIncChainProbability * 100.0f);
    // The number is drawn before it is compared, so the random sequence moves on in the same way
    // whatever the probability is.
    if (static_cast<int>(_random.GetUint_max(100)) < percent) {
        IncAdditionalCardsCount(1);
    }
}

void ModelBase::QueueOfChains::AddCardToTalon() {
    if (IsExist()) {
        // The split comes before the count goes up, as it takes the last chain's index from the
        // old count.
        SplitComingChain();
    }
    ++_cardsInTalon;
}

void ModelBase::QueueOfChains::SplitComingChain() {
    // The last two chains are spared as long as there is another to choose.
    const int start = Displacement();
    const int last = _cardsInTalon - 1;
    // With 10 cards in the talon and chain 3 current, last is 9 and the choice ends at 7. With
    // chain 8 current only one chain follows, so the end stays at 9.
    int end = last - start >= 2 ? last - 2 : last;
    if (!Assert::Check(end >= start, "QueueOfChains.AddCardToTalon: startIndex={}, endIndex={}", start, end)) {
        end = start;
    }

    const int index = start + static_cast<int>(_random.GetUint_max(end - start));
    const int length = _baseChains->Get(index);
    // A length of 5 becomes 2 and 3. The sum stays the same, so the plan still deals out as many
    // cards over one more chain.
    _baseChains->Set(index, length / 2);
    _baseChains->Insert(index, length - length / 2);
}

void ModelBase::QueueOfChains::BuyCard(bool isEmptyChain) {
    _isSomeCardsWasBought = true;
    if (IsExist()) {
        // The old count is the index of the new last chain: with 10 cards the chains are 0 to 9,
        // and the bought card gets 10. Raising the count first would miss it by one.
        _baseChains->Set(_cardsInTalon, isEmptyChain ? 0 : 1);
    }
    ++_cardsInTalon;
}

Msg<> ModelBase::QueueOfChains::Serialize() const {
    Msg<eMsg> msg;
    // Without a plan the key is left out, and Deserialize takes its absence to mean no plan.
    if (_baseChains) {
        msg.Set(eMsg::BASE_CHAINS, _baseChains->Serialize());
    }
    Arr realChains = msg.CreateNetArray(eMsg::REAL_CHAINS);
    for (const int taken : _realChains) {
        realChains.Add(taken);
    }
    msg.Set(eMsg::ADDITIONAL_CARDS_COUNT, _additionalCardsCount);
    msg.Set(eMsg::UNDO_INC_CHAIN_PROBABILITY, _undoIncChainProbability);
    msg.Set(eMsg::KARMA, _karma);
    msg.Set(eMsg::IS_SOME_CARDS_WAS_BOUGHT, _isSomeCardsWasBought);
    msg.Set(eMsg::CARDS_IN_TALON, _cardsInTalon);
    msg.Set(eMsg::MAX_EMPTY_CHAINS, _maxEmptyChains);
    return msg;
}

void ModelBase::QueueOfChains::Deserialize(const Msg<>& saved) {
    const auto msg = saved.To<eMsg>();
    _baseChains.reset();
    if (const auto record = msg.GetNetMessage(eMsg::BASE_CHAINS)) {
        if (Plan plan(*record); plan.Size() > 0) {
            _baseChains = std::move(plan);
        }
    }

    const Arr realChains = RequireArray(msg, eMsg::REAL_CHAINS);
    // An empty saved list still gives one chain with nothing taken, which keeps back() valid.
    _realChains.assign(std::max(realChains.GetCount(), 1), 0);
    for (int i = 0; i < realChains.GetCount(); ++i) {
        _realChains[i] = realChains.GetInt(i);
    }

    _additionalCardsCount = msg.GetInt(eMsg::ADDITIONAL_CARDS_COUNT);
    _undoIncChainProbability = msg.GetFloat(eMsg::UNDO_INC_CHAIN_PROBABILITY);
    _karma = msg.GetInt(eMsg::KARMA);
    _isSomeCardsWasBought = msg.GetBool(eMsg::IS_SOME_CARDS_WAS_BOUGHT);
    _cardsInTalon = msg.Get(eMsg::CARDS_IN_TALON, 0);
    _maxEmptyChains = msg.Get(eMsg::MAX_EMPTY_CHAINS, 0);
}

}  // namespace ottra::model
