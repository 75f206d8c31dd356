/*
 * Keeps two lists in step: the cards in order of arrival, and their rectangles in layer order. The
 * id is what links them, so adding and removing touch both lists, and loading refuses a save in
 * which the ids do not match.
 */
#include "model/engine/table/Field.h"

#include <algorithm>

#include "base/Assert.h"
#include "model/engine/Saving.h"
#include "model/engine/cards/CardFactory.h"

namespace ottra::model {

namespace {

enum class eMsg { HIERARCHY, CARDS };

}  // namespace

ModelBase::CardPtr ModelBase::Field::GetCard(int id) const {
    const auto found = std::ranges::find_if(_cards, [id](const CardPtr& card) { return card->Id() == id; });
    return found == _cards.end() ? nullptr : *found;
}

void ModelBase::Field::AddCard(CardPtr card, const CardHierarchy::Card& cardInHierarchy) {
    Assert::Check(card->Id() == cardInHierarchy.Id(), "Field.AddCard: incorrect ids");
    _cards.push_back(std::move(card));
    _hierarchy.PushCard(cardInHierarchy);
}

ModelBase::Field::Insertion ModelBase::Field::AddCardUnderAnotherCard(CardPtr newCard,
                                                                      const CardHierarchy::Card& newCardHierarchy,
                                                                      const Card& anotherCard) {
    Insertion insertion{.layer = _hierarchy.GetCardLayer(anotherCard.Id())};
    // Returning before either list is changed keeps them in step.
    if (insertion.layer < 0) {
        return insertion;
    }

    _hierarchy.InsertUnder(newCardHierarchy, anotherCard.Id());
    // The card goes to the end here whatever its layer, since this list keeps the order of
    // arrival.
    _cards.push_back(std::move(newCard));
    // With A, B, C from the bottom and a new card under B, the layer is 1 and the cards above are
    // B and C. The rectangle must be in place first, as the search starts from the new id.
    for (const CardHierarchy::Card& above : _hierarchy.GetCardsWithHigherLayer(newCardHierarchy.Id())) {
        insertion.cardsAbove.push_back(GetCard(above.Id()));
    }
    return insertion;
}

void ModelBase::Field::RemoveCard(const Card& card) {
    // The hierarchy goes first: the list may hold the last reference to the card.
    _hierarchy.PopCard(card.Id());
    // The match is by address, so another object with the same id would not be removed.
    if (const auto found = std::ranges::find(_cards, &card, &CardPtr::get); found != _cards.end()) {
        _cards.erase(found);
    }
}

Msg<> ModelBase::Field::Serialize() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::HIERARCHY, _hierarchy.Serialize());
    msg.Set(eMsg::CARDS, _cardFactory.SerializeAll(_cards));
    return msg;
}

void ModelBase::Field::Deserialize(const Msg<>& saved) {
    const auto msg = saved.To<eMsg>();
    _hierarchy.Deserialize(RequireMessage(msg, eMsg::HIERARCHY));
    _cards = _cardFactory.DeserializeAll(RequireArray(msg, eMsg::CARDS));
    // This can be checked only after both lists are loaded.
    if (!IsHierarchyInStep()) {
        throw BadSave("ModelBase.Deserialize: the field's cards and rectangles differ");
    }
}

bool ModelBase::Field::IsHierarchyInStep() const {
    // Order may differ but each id must occur equally often: 1, 2, 3 matches 3, 1, 2, while 1, 2
    // does not match 1, 1.
    return std::ranges::is_permutation(_cards, _hierarchy.GetAllCards(), {}, &Card::Id, &CardHierarchy::Card::Id);
}

}  // namespace ottra::model
