/*
 * Keeps the player's golden cards in one list and saves them in a layout that has a slot for each
 * of several kinds. Cards enter by PushCard or from a save and leave by id through PopCard, which
 * hands the card over to the caller. The card factory does the reading and writing of the cards
 * themselves.
 */
#include "model/tripeaks/GoldenCardsContainer.h"

#include <algorithm>

#include "base/Assert.h"
#include "base/Numbers.h"
#include "model/engine/Saving.h"
#include "model/engine/cards/Card.h"
#include "model/engine/cards/CardFactory.h"

namespace ottra::model {

namespace {

enum class eMsg { WILDS };
enum class eMsgSlot { CARDS };

// A save has thirteen slots, of which only the one numbered like the golden kind is ever filled.
constexpr int SLOTS_COUNT = 13;
constexpr int GOLDEN_SLOT = static_cast<int>(eCard::GOLDEN);

}  // namespace

void ModelTriPeaks::GoldenCardsContainer::PushCard(CardPtr card) {
    if (Assert::Check(card->CardType() == eCard::GOLDEN, "GoldenCardsContainer.PushCard: unknown CardType: {}",
                      card->CardType())) {
        _cards.push_back(std::move(card));
    }
}

ModelBase::CardPtr ModelTriPeaks::GoldenCardsContainer::PopCard(int cardId) {
    const auto found = std::ranges::find(_cards, cardId, &Card::Id);
    if (found == _cards.end()) {
        // Null tells the caller that no held card has this id; the list is unchanged.
        return nullptr;
    }
    // Taken out before the erase, which invalidates the iterator.
    CardPtr card = std::move(*found);
    _cards.erase(found);
    return card;
}

Msg<> ModelTriPeaks::GoldenCardsContainer::Serialize() const {
    Msg<eMsg> msg;
    Arr slots = msg.CreateNetArray(eMsg::WILDS);
    // Empty slots are written too, since a slot's position is what tells its kind.
    for (int index = 0; index < SLOTS_COUNT; ++index) {
        Msg<eMsgSlot> slot;
        slot.Set(eMsgSlot::CARDS, index == GOLDEN_SLOT ? _cardFactory.SerializeAll(_cards) : Arr());
        slots.Add(slot);
    }
    return msg;
}

void ModelTriPeaks::GoldenCardsContainer::Deserialize(const Msg<>& saved) {
    const auto slots = RequireMessages(saved.To<eMsg>(), eMsg::WILDS);
    // A shorter array is read as far as it goes, and slots beyond the thirteenth are ignored.
    for (int index = 0; index < std::min(Count(slots), SLOTS_COUNT); ++index) {
        const CardList cards = _cardFactory.DeserializeAll(RequireArray(slots[index].To<eMsgSlot>(), eMsgSlot::CARDS));
        // Appends, so cards already held stay in front of the restored ones.
        _cards.insert(_cards.end(), cards.begin(), cards.end());
    }
}

}  // namespace ottra::model
