/*
 * Adds new cards to the talon, or a wild card to the used pile, and removes them again on undo.
 * Talon cards go in one per call: the command returns CONTINUE until its counter reaches the
 * wanted count, and the undo counts down the same way. For a purchase the first call prepares all
 * the cards, and each call then pushes one and tells the chain queue.
 */
#include "model/tripeaks/commands/TalonAdditions.h"

#include <algorithm>
#include <numeric>

#include "base/Numbers.h"
#include "model/engine/Context.h"
#include "model/special/deal/SimpleStrategy.h"
#include "model/tripeaks/CustomContext.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/cards/PlayingCards.h"

namespace ottra::model {

namespace {

enum class eMsg { CARDS_COUNT, IS_BUYING_CARDS };

/// `count` flags, of which `trueCount` at random places are true.
std::vector<bool> ScatterFlags(int count, int trueCount, QMSimpleRandom& random) {
    std::vector<bool> flags(count, true);
    std::vector<int> free(count);
    std::iota(free.begin(), free.end(), 0);
    // Each round clears an index that is still free, so no flag is picked twice. With count 5 and
    // trueCount 2, three rounds leave two flags true; a trueCount of 5 or more leaves all true,
    // and a negative one counts as 0.
    while (Count(free) > std::max(trueCount, 0)) {
        const auto chosen = free.begin() + random.GetUint_max(Count(free));
        flags[*chosen] = false;
        free.erase(chosen);
    }
    return flags;
}

}  // namespace

ModelBase::eCommandResult ModelTriPeaks::AddCardsToTalon::Exec_beforeChilds(Context& context) {
    if (_cardsCount < 1) {
        return eCommandResult::SUCCESS;
    }
    if (_isBuyingCards && _newCards.empty()) {
        PreparePurchase(context);
    }

    // Cards are pushed in reverse drawing order, but the chain queue is told in drawing order.
    // With flags true, false, false for cards A, B, C, the pushes are C, B, A, so A is drawn
    // first, while BuyCard gets isEmptyChain false, true, true.
    const CardPtr card = _isBuyingCards ? _newCards[_addedCardsCount] : GenerateNewCard(context);
    context.Talon().PushToTalon(card);
    if (_isBuyingCards) {
        context.QueueOfChains().BuyCard(/*isEmptyChain=*/!_successChains[_addedCardsCount]);
    } else {
        context.QueueOfChains().AddCardToTalon();
    }
    Events(context).OnCardCreate.Raise(eCardPlace::TALON, card->CreateCardForView(), std::nullopt, true);
    return ++_addedCardsCount < _cardsCount ? eCommandResult::CONTINUE : eCommandResult::SUCCESS;
}

ModelBase::CardPtr ModelTriPeaks::AddCardsToTalon::GenerateNewCard(Context& context) {
    return std::make_shared<NormalCard>(context, context.IdGenerator().Generate());
}

void ModelTriPeaks::AddCardsToTalon::PreparePurchase(Context& context) {
    const auto& settings = Custom(context).AddCardSettings();
    // Without settings the allowance is 0, so each bought card gets its faces at once.
    _successChains = ScatterFlags(_cardsCount, settings ? settings->SuccessChainsCount() : 0, context.Random());

    for (const bool isSuccessChain : _successChains) {
        const CardPtr& card = _newCards.emplace_back(GenerateNewCard(context));
        if (!isSuccessChain) {
            context.CardsRandomizer().RandimizeCardInTalonWithCustomStrategy<SimpleStrategy>(context, *card);
        }
    }
    std::ranges::reverse(_newCards);
}

ModelBase::eCommandResult ModelTriPeaks::AddCardsToTalon::Undo_beforeChilds(Context& context) {
    // A talon that runs out ends the undo early, even if the counter is still above 0.
    const CardPtr card = _addedCardsCount > 0 ? context.Talon().PopFromTalon() : nullptr;
    if (!card) {
        return eCommandResult::SUCCESS;
    }
    Events(context).OnCardDestroy.Raise(eCardPlace::TALON, card->CreateCardForView(), eCardDestroy::NONE);
    return --_addedCardsCount > 0 ? eCommandResult::CONTINUE : eCommandResult::SUCCESS;
}

std::optional<Msg<>> ModelTriPeaks::AddCardsToTalon::Serialize_w() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::CARDS_COUNT, _cardsCount);
    msg.Set(eMsg::IS_BUYING_CARDS, _isBuyingCards);
    return msg;
}

void ModelTriPeaks::AddCardsToTalon::Deserialize_w(const Msg<>& saved) {
    const auto msg = saved.To<eMsg>();
    _cardsCount = msg.GetInt(eMsg::CARDS_COUNT);
    // A restored command counts as fully carried out; with the counter left at 0 its undo would
    // remove nothing.
    _addedCardsCount = _cardsCount;
    _isBuyingCards = msg.GetBool(eMsg::IS_BUYING_CARDS);
}

ModelBase::eCommandResult ModelTriPeaks::AddWildCardToTalon::Exec_beforeChilds(Context& context) {
    const auto card = std::make_shared<WildCard>(context, context.IdGenerator().Generate());
    // The card lands on the used pile, not in the talon, so the undo has to pop it from there.
    context.Talon().PushToUsed(card);
    Events(context).OnCardCreate.Raise(eCardPlace::TALON_USED, card->CreateCardForView(), std::nullopt, true);
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::AddWildCardToTalon::Undo_beforeChilds(Context& context) {
    if (const CardPtr card = context.Talon().PopFromUsed()) {
        Events(context).OnCardDestroy.Raise(eCardPlace::TALON_USED, card->CreateCardForView(), eCardDestroy::NONE);
    }
    return eCommandResult::SUCCESS;
}

}  // namespace ottra::model
