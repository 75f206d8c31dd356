/*
 * Keeps a table from card id to the faces that card was dealt, and answers later requests for the
 * same id from it. The hooks that run after a card is randomized fill the table, and the Randomize
 * methods read it, with talon and field sharing the same entries. The whole table can be saved and
 * loaded, so a repeated deal survives a restore.
 */
#include "model/special/deal/GeneratedSaveStrategy.h"

#include "model/engine/Saving.h"
#include "model/tripeaks/cards/PlayingCards.h"

namespace ottra::model {

namespace {

enum class eMsg { CARDS };
enum class eMsgCard { CARD_TYPE, ID, FACE_1, SUIT_1, FACE_2, SUIT_2 };

}  // namespace

bool ModelTriPeaks::GeneratedSaveStrategy::TryPushDataToCardFromDict(Card& card) const {
    const Record* record = _cards.Find(card.Id());
    // The same id with another kind of card is no match, as the stored faces would not suit it.
    if (record == nullptr || record->cardType != card.CardType()) {
        return false;
    }
    if (auto* suited = card.To<SuitedCard>()) {
        suited->SetCardFace(record->first.face);
        suited->SetSuit(record->first.suit);
    } else if (auto* golden = card.To<GoldCard>()) {
        // A golden card takes just a face, which is why its stored suit is never used.
        golden->SetCardFace(record->first.face);
    } else if (auto* twoFaced = card.To<DoubleNominalCard>(); twoFaced != nullptr && record->second) {
        twoFaced->SetFaces(record->first, *record->second);
    } else {
        return false;
    }
    return true;
}

void ModelTriPeaks::GeneratedSaveStrategy::TryToPushCardToDict(const Card& card) {
    const FaceSuitList pairs = card.FaceSuitPairs();
    // A card that has no pairs or is still to be randomized has no settled face to repeat.
    if (pairs.empty() || card.IsCanBeRandomized()) {
        return;
    }
    Record record{card.CardType(), pairs[0], std::nullopt};
    if (card.CardType() == eCard::GOLDEN) {
        record.first.suit = eSuit::UNKNOWN;
    } else if (pairs.size() > 1) {
        record.second = pairs[1];
    }
    _cards.Set(card.Id(), record);
}

std::optional<Msg<>> ModelTriPeaks::GeneratedSaveStrategy::Serialize() const {
    Msg<eMsg> msg;
    Arr cards = msg.CreateNetArray(eMsg::CARDS);
    for (const auto& [id, record] : _cards) {
        Msg<eMsgCard> card;
        card.Set(eMsgCard::CARD_TYPE, record.cardType);
        card.Set(eMsgCard::ID, id);
        card.Set(eMsgCard::FACE_1, record.first.face);
        card.Set(eMsgCard::SUIT_1, record.first.suit);
        // The second pair is written only when present, so a missing key means that the card has
        // one face.
        if (record.second) {
            card.Set(eMsgCard::FACE_2, record.second->face);
            card.Set(eMsgCard::SUIT_2, record.second->suit);
        }
        cards.Add(card);
    }
    return msg;
}

void ModelTriPeaks::GeneratedSaveStrategy::Deserialize(const Msg<>& saved) {
    // Loading replaces the table; entries from before must not mix with the saved ones.
    _cards.clear();
    for (const Msg<>& element : RequireMessages(saved.To<eMsg>(), eMsg::CARDS)) {
        const auto card = element.To<eMsgCard>();
        const auto read = [&card](eMsgCard face, eMsgCard suit) {
            return FaceSuit{card.GetEnum<eCardFace>(face), card.GetEnum<eSuit>(suit)};
        };
        Record record{card.GetEnum<eCard>(eMsgCard::CARD_TYPE), read(eMsgCard::FACE_1, eMsgCard::SUIT_1), std::nullopt};
        // Half a pair counts as none. A double card with such a record is then not dealt from the
        // table, because TryPushDataToCardFromDict insists on both faces.
        if (card.IsKeyExist(eMsgCard::FACE_2) && card.IsKeyExist(eMsgCard::SUIT_2)) {
            record.second = read(eMsgCard::FACE_2, eMsgCard::SUIT_2);
        }
        _cards.Set(card.GetInt(eMsgCard::ID), record);
    }
}

}  // namespace ottra::model
