/*
 * Keeps removed cards on a stack, each with the rectangle it had on the field if it lay there.
 * Park and Unpark are a matched pair working on the field and the stack together, while Push and
 * Pop touch the stack alone. Saving writes the entries bottom first and loading pushes them in
 * that order, so later pops give the same cards as before.
 */
#include "model/engine/table/RemovedCardsContainer.h"

#include "model/engine/Saving.h"
#include "model/engine/cards/CardFactory.h"
#include "model/engine/table/Field.h"

namespace ottra::model {

namespace {

enum class eMsg { CARDS };
enum class eMsgEntry { CARD, CARD_HIERARCHY };

}  // namespace

void ModelBase::RemovedCardsContainer::Push(CardPtr card, const std::optional<CardHierarchy::Card>& cardHierarchy) {
    _cards.push_back({std::move(card), cardHierarchy});
}

ModelBase::RemovedCardsContainer::CardWithHierarchy ModelBase::RemovedCardsContainer::Pop() {
    if (_cards.empty()) {
        return {};
    }
    CardWithHierarchy top = std::move(_cards.back());
    _cards.pop_back();
    return top;
}

void ModelBase::RemovedCardsContainer::Park(Field& field, CardPtr card) {
    // The rectangle is read while the card still lies on the field, because Unpark needs it to lay
    // the card back.
    Push(card, field.Hierarchy().GetCard(card->Id()));
    field.RemoveCard(*card);
}

ModelBase::RemovedCardsContainer::CardWithHierarchy ModelBase::RemovedCardsContainer::Unpark(Field& field) {
    // Checked before popping, so an entry without a rectangle stays on the stack for the matching
    // Pop.
    if (_cards.empty() || !_cards.back().cardInHierarchy) {
        return {};
    }
    CardWithHierarchy top = Pop();
    field.AddCard(top.card, *top.cardInHierarchy);
    return top;
}

Msg<> ModelBase::RemovedCardsContainer::Serialize() const {
    Msg<eMsg> msg;
    Arr records = msg.CreateNetArray(eMsg::CARDS);
    for (const auto& [card, cardInHierarchy] : _cards) {
        Msg<eMsgEntry> entry;
        entry.Set(eMsgEntry::CARD, _cardFactory.Serialize(*card));
        // Left out for a card from elsewhere; loading turns the missing key back into nullopt.
        if (cardInHierarchy) {
            entry.Set(eMsgEntry::CARD_HIERARCHY, cardInHierarchy->Serialize());
        }
        records.Add(entry);
    }
    return msg;
}

void ModelBase::RemovedCardsContainer::Deserialize(const Msg<>& saved) {
    _cards.clear();
    for (const Msg<>& record : RequireMessages(saved.To<eMsg>(), eMsg::CARDS)) {
        const auto entry = record.To<eMsgEntry>();
        const auto rectangle = entry.GetNetMessage(eMsgEntry::CARD_HIERARCHY);
        Push(_cardFactory.Deserialize(RequireMessage(entry, eMsgEntry::CARD)),
             rectangle ? std::optional(CardHierarchy::Card::Create(*rectangle)) : std::nullopt);
    }
}

}  // namespace ottra::model
