/*
 * Keeps the plan of chains in step with the player's moves. A draw moves on to the next chain, a
 * card that leaves the field is counted against the current one, and a wild card may lengthen it.
 * The commands hold no plan of their own: they change the shared QueueOfChains and remember just
 * the amount or card id that their undo needs. Whether a playable card is waiting decides both the
 * carry-over at a draw and the wild card's compensation.
 */
#include "model/special/deal/ChainCommands.h"

#include <algorithm>

#include "base/Numbers.h"
#include "model/engine/Context.h"
#include "model/special/boosts/BoostWildAdditionalCardsGenerator.h"
#include "model/special/deal/ChainStrategies.h"
#include "model/tripeaks/CustomContext.h"

namespace ottra::model {

namespace {

/// Whether the player could take a card right now.
bool IsPlayableCardWaiting(const ModelBase::Context& context) {
    const auto top = context.Talon().LastUsedCard();
    // An empty used pile gives false, whatever lies on the field.
    return top && std::ranges::any_of(ModelTriPeaks::QueueOfChainsBaseStrategy::GetTopCardsWithFacesOnField(context),
                                      [&top](const ModelBase::Card* card) { return top->IsCanUseOnField(*card); });
}

}  // namespace

ModelBase::eCommandResult ModelTriPeaks::QueueOfChainsInit::Exec_beforeChilds(Context& context) {
    context.QueueOfChains().Init(_start.karma, _start.maxEmptyChains, *_start.level, _start.queueOfChains,
                                 _start.undoIncChainProbability, _start.isCanChangeChain);
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::QueueOfChainsGoToNextChain::Exec_beforeChilds(Context& context) {
    auto& chains = context.QueueOfChains();
    if (chains.IsExist() && !IsPlayableCardWaiting(context)) {
        // With 5 cards needed and 2 additional ones counted already, 3 is recorded and handed on.
        // With 2 and 2 the result is 0, and the command then has nothing to undo. The same holds
        // when there is no plan or a playable card was left lying.
        _additionalCardsCount = WrappingSubtract(chains.GetNeededCardsInCurrentChain(), chains.AdditionalCards());
        chains.IncAdditionalCardsCount(_additionalCardsCount);
    }
    // Must come last, because the need above is read from the chain that is closing.
    chains.GoToNextChain();
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::QueueOfChainsGoToNextChain::Undo_beforeChilds(Context& context) {
    // Uses the recorded amount and does not work it out again, since the need belongs to a chain
    // that is no longer the current one.
    context.QueueOfChains().DecAdditionalCardsCount(_additionalCardsCount);
    context.QueueOfChains().GoToPrevChain();
    return eCommandResult::SUCCESS;
}

std::optional<Msg<>> ModelTriPeaks::QueueOfChainsGoToNextChain::Serialize_w() const {
    return SaveNumber(_additionalCardsCount);
}

void ModelTriPeaks::QueueOfChainsGoToNextChain::Deserialize_w(const Msg<>& saved) {
    _additionalCardsCount = LoadNumber(saved);
}

ModelBase::eCommandResult ModelTriPeaks::QueueOfChainsRemoveCardFromField::Exec_beforeChilds(Context& context) {
    const CardPtr card = context.Field().GetCard(_cardId);
    // The lookup is by id on the field, so this has to run while the card still lies there. A
    // missing card, or one without face and suit, leaves the plan alone and the undo switched off.
    _isCanUndo = card && card->HasFaceAndSuit();
    if (_isCanUndo) {
        context.QueueOfChains().RemoveCardFromFieldInCurrentChain();
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::QueueOfChainsRemoveCardFromField::Undo_beforeChilds(Context& context) {
    context.QueueOfChains().AddCardToFieldInCurrentChain();
    return eCommandResult::SUCCESS;
}

std::optional<Msg<>> ModelTriPeaks::QueueOfChainsRemoveCardFromField::Serialize_w() const {
    return SaveNumber(_cardId);
}

void ModelTriPeaks::QueueOfChainsRemoveCardFromField::Deserialize_w(const Msg<>& saved) {
    _cardId = LoadNumber(saved);
    // The flag is not in the save; a restored command counts as one that did change the chain.
    _isCanUndo = true;
}

ModelBase::eCommandResult ModelTriPeaks::WildCardQueueOfChainsCompensation::Exec_beforeChilds(Context& context) {
    // If a playable card is waiting, the amount stays 0. The command can still be undone, and then
    // takes back 0.
    if (!IsPlayableCardWaiting(context)) {
        // One more for the card that the wild card itself takes.
        _additionalCardsCount =
            WrappingAdd(Custom(context).BoostWildAdditionalCardsGenerator().GenerateAdditionalCards(), 1);
        // If the generator gives 2, the chain is lengthened by 3, and the same 3 is saved for the
        // undo.
        context.QueueOfChains().IncAdditionalCardsCount(_additionalCardsCount);
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::WildCardQueueOfChainsCompensation::Undo_beforeChilds(Context& context) {
    context.QueueOfChains().DecAdditionalCardsCount(_additionalCardsCount);
    return eCommandResult::SUCCESS;
}

std::optional<Msg<>> ModelTriPeaks::WildCardQueueOfChainsCompensation::Serialize_w() const {
    return SaveNumber(_additionalCardsCount);
}

void ModelTriPeaks::WildCardQueueOfChainsCompensation::Deserialize_w(const Msg<>& saved) {
    _additionalCardsCount = LoadNumber(saved);
}

ModelBase::eCommandResult ModelTriPeaks::AddAdditionalCardToQueueOfChains::Undo_beforeChilds(Context& context) {
    // There is no matching Exec, so this step has no counterpart that would take the increase
    // back.
    context.QueueOfChains().TryToIncAdditionalCardsForUndo();
    return eCommandResult::SUCCESS;
}

}  // namespace ottra::model
