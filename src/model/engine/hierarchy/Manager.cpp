/*
 * Holds the rectangles in one vector whose order is the layer order, so a card's layer is its
 * index and is not stored anywhere. Questions by id first look up the layer, then hand the whole
 * list to CardIntersection. Adding or removing a card in the middle therefore changes the layer of
 * those above it.
 */
#include "model/engine/hierarchy/Manager.h"

#include <algorithm>

#include "base/Assert.h"
#include "model/engine/Saving.h"
#include "model/engine/hierarchy/CardIntersection.h"

namespace ottra::model::CardHierarchy {

namespace {

enum class eMsg { CARDS };

}  // namespace

// A linear search; if an id were there twice, the lowest card would be found.
std::vector<Card>::const_iterator Manager::Find(int cardId) const {
    return std::ranges::find_if(_cards, [cardId](const Card& card) { return card.Id() == cardId; });
}

std::optional<Card> Manager::GetCard(int cardId) const {
    const auto found = Find(cardId);
    // The caller gets a copy, which stays valid when the list changes later.
    return found == _cards.end() ? std::nullopt : std::optional(*found);
}

bool Manager::IsCardExists(int cardId) const {
    return Find(cardId) != _cards.end();
}

int Manager::GetCardLayer(int cardId) const {
    const auto found = Find(cardId);
    if (found == _cards.end()) {
        Assert::Check(false, "Not found card");
        return -1;
    }
    return static_cast<int>(found - _cards.begin());
}

std::optional<Card> Manager::GetSomeCardAbove(int cardId) const {
    const int layer = GetCardLayer(cardId);
    // The pointer leads into _cards, so the card is copied out before returning.
    const Card* above = layer >= 0 ? CardIntersection::GetSomeCardAbove(_cards, layer) : nullptr;
    return above ? std::optional(*above) : std::nullopt;
}

bool Manager::IsCardsAboveExist(int cardId) const {
    const int layer = GetCardLayer(cardId);
    return layer >= 0 && CardIntersection::IsCardsAboveExist(_cards, layer);
}

bool Manager::IsCardsAboveExist(int cardId, const Card& excludeCard) const {
    const int layer = GetCardLayer(cardId);
    // The card is left out by its id alone; its position and size play no part.
    return layer >= 0 && CardIntersection::IsCardsAboveExist(_cards, layer, excludeCard.Id());
}

bool Manager::IsCardsBelowExist(int cardId) const {
    const int layer = GetCardLayer(cardId);
    return layer >= 0 && CardIntersection::IsCardsBelowExist(_cards, layer);
}

std::vector<Card> Manager::GetCardsWithHigherLayer(int cardId) const {
    // For layer 2 of five cards this copies layers 3 and 4.
    return {_cards.begin() + (GetCardLayer(cardId) + 1), _cards.end()};
}

void Manager::InsertUnder(const Card& newCard, int otherCard) {
    if (const int layer = GetCardLayer(otherCard); layer >= 0) {
        // With A, B, C from the bottom, inserting N under B gives A, N, B, C.
        _cards.insert(_cards.begin() + layer, newCard);
    }
}

void Manager::PopCard(int cardId) {
    // An unknown id is passed over without a report, unlike in GetCardLayer.
    if (const auto found = Find(cardId); found != _cards.end()) {
        _cards.erase(found);
    }
}

Msg<> Manager::Serialize() const {
    Msg<eMsg> msg;
    Arr records = msg.CreateNetArray(eMsg::CARDS);
    // The records are written bottom first, and Deserialize pushes them back in that order, which
    // restores the layers.
    for (const Card& card : _cards) {
        records.Add(card.Serialize());
    }
    return msg;
}

void Manager::Deserialize(const Msg<>& saved) {
    _cards.clear();
    for (const Msg<>& record : RequireMessages(saved.To<eMsg>(), eMsg::CARDS)) {
        _cards.push_back(Card::Create(record));
    }
}

}  // namespace ottra::model::CardHierarchy
