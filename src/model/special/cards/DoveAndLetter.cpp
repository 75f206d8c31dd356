/*
 * Pairs a dove with a letter and takes both off the field in one click. The lookups filter the
 * field for free cards of one kind, and the click uses them to find a partner for the tapped card.
 * The pair then goes into the shared container of removed cards. Undo needs only that container
 * and not the card id, so it also works for a restored command.
 */
#include "model/special/cards/DoveAndLetter.h"

#include <utility>

#include "model/engine/Context.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/Snapshots.h"

namespace ottra::model {

namespace {

ModelBase::CardList FreeCards(const ModelBase::Context& context, eCard kind) {
    ModelBase::CardList cards;
    for (const auto& card : context.Field().AllCards()) {
        // The field's order is kept, so the earliest match is the one that FirstFreeCard hands
        // out.
        if (card->CardType() == kind && context.VisibleArea().IsCardVisible(*card) &&
            card->IsPotentialCanTakeFromField()) {
            cards.push_back(card);
        }
    }
    return cards;
}

ModelBase::CardPtr FirstFreeCard(const ModelBase::Context& context, eCard kind) {
    const auto cards = FreeCards(context, kind);
    return cards.empty() ? nullptr : cards.front();
}

/// The dove's snapshot and the letter's, whichever of them was tapped.
auto Snapshots(const ModelBase::Card& tapped, const ModelBase::Card& partner) {
    const bool isDoveTapped = tapped.CardType() == eCard::DOVE;
    return std::pair((isDoveTapped ? tapped : partner).CreateCardForView()->To<ModelTriPeaks::DoveCardView>(),
                     (isDoveTapped ? partner : tapped).CreateCardForView()->To<ModelTriPeaks::LetterCardView>());
}

}  // namespace

bool ModelTriPeaks::DoveOrLetterClick::IsDoveAndLetterExist(const Context& context) {
    return TryToGetDove(context) && TryToGetLetter(context);
}

ModelBase::CardPtr ModelTriPeaks::DoveOrLetterClick::TryToGetDove(const Context& context) {
    return FirstFreeCard(context, eCard::DOVE);
}

ModelBase::CardPtr ModelTriPeaks::DoveOrLetterClick::TryToGetLetter(const Context& context) {
    return FirstFreeCard(context, eCard::LETTER);
}

ModelBase::CardList ModelTriPeaks::DoveOrLetterClick::TryToDoveAndLetterExist(const Context& context) {
    CardList cards = FreeCards(context, eCard::DOVE);
    const CardList letters = FreeCards(context, eCard::LETTER);
    // One kind alone makes no pair: two doves without a letter give an empty list, while two doves
    // and one letter give three cards.
    if (cards.empty() || letters.empty()) {
        return {};
    }
    cards.insert(cards.end(), letters.begin(), letters.end());
    return cards;
}

ModelBase::eCommandResult ModelTriPeaks::DoveOrLetterClick::Exec_beforeChilds(Context& context) {
    const CardPtr tapped = context.Field().GetCard(_cardId);
    const bool isDove = tapped && tapped->CardType() == eCard::DOVE;
    const bool isLetter = tapped && tapped->CardType() == eCard::LETTER;
    // Whatever is not a dove looks for a dove here, even a missing card. The next line turns down
    // a tapped card that is of neither kind.
    const CardPtr partner = isDove ? TryToGetLetter(context) : TryToGetDove(context);
    _isCanUndoSelf = (isDove || isLetter) && partner;
    if (_isCanUndoSelf) {
        // The tapped card is parked first and the partner second, and the undo relies on that
        // order.
        context.RemovedCardContainer().Park(context.Field(), tapped);
        context.RemovedCardContainer().Park(context.Field(), partner);
        const auto [dove, letter] = Snapshots(*tapped, *partner);
        Events(context).OnDoveCooperateWithLetter.Raise(dove, letter, isDove);
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::DoveOrLetterClick::Undo_beforeChilds(Context& context) {
    // The partner was parked last, so it comes out first.
    const CardPtr partner = context.RemovedCardContainer().Unpark(context.Field()).card;
    const CardPtr tapped = context.RemovedCardContainer().Unpark(context.Field()).card;
    // The event needs both snapshots, so it is raised only if both cards have come back.
    if (partner && tapped) {
        const auto [dove, letter] = Snapshots(*tapped, *partner);
        Events(context).OnUndoDoveCooperateWithLetter.Raise(dove, letter);
    }
    return eCommandResult::SUCCESS;
}

}  // namespace ottra::model
