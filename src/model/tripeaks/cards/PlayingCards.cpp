/*
 * Decides what the top of the used pile may take from the field, picks the command that does it,
 * and turns the playing cards into snapshots and saves. The question and the move are separate:
 * IsCanUseOnField_w judges by the kind of the tapped card and asks the virtual IsFitting where
 * faces matter, while UseOnField pushes a command without judging again. Callers must therefore
 * ask before they use. Faces and suits go through WritePair and ReadPair, which must be given the
 * same keys for a card to load as it was saved.
 */
#include "model/tripeaks/cards/PlayingCards.h"

#include <algorithm>

#include "model/engine/cards/CardUtilities.h"
#include "model/special/cards/DoveAndLetter.h"
#include "model/special/cards/Leaves.h"
#include "model/tripeaks/Snapshots.h"
#include "model/tripeaks/cards/Attachments.h"
#include "model/tripeaks/commands/FieldMoves.h"

namespace ottra::model {

namespace {

enum class eMsgNormal { CARD_FACE, SUIT };
enum class eMsgChange { IS_UP, CARD_FACE, SUIT };
enum class eMsgDouble { CARD_FACE_1, SUIT_1, CARD_FACE_2, SUIT_2 };
enum class eMsgGold { CARD_FACE };

// The keys are parameters so that one message can hold several pairs, as the two halves of
// DoubleNominalCard need.
template <class Key>
void WritePair(Msg<Key>& msg, Key faceKey, Key suitKey, FaceSuit pair) {
    msg.Set(faceKey, pair.face);
    msg.Set(suitKey, pair.suit);
}

template <class Key>
FaceSuit ReadPair(const Msg<>& saved, Key faceKey, Key suitKey) {
    const auto msg = saved.To<Key>();
    // The type of msg depends on Key, so GetEnum must be marked as a template for this to parse.
    return {msg.template GetEnum<eCardFace>(faceKey), msg.template GetEnum<eSuit>(suitKey)};
}

}  // namespace

bool ModelTriPeaks::PlayingCard::IsCanUseOnField_w(const Card& cardOnField) const {
    switch (cardOnField.CardType()) {
        case eCard::NORMAL:
        case eCard::DOUBLE_NOMINAL:
        case eCard::CHANGE_NOMINAL: return IsFitting(cardOnField);
        case eCard::WILD:
        // No faces are compared, because these two go to the used pile or the reserve whatever
        // lies on top.
        case eCard::GOLDEN: return true;
        case eCard::DOVE:
        // The top card plays no part here either; the answer depends on the state of the field
        // alone.
        case eCard::LETTER: return DoveOrLetterClick::IsDoveAndLetterExist(Context());
        // Ladders, quest items, cats, locks, areas and CARDS_TO_TALON cards end here: a playing
        // card cannot take them by a tap.
        default: return false;
    }
}

// Compares each face of this card with each face of the other and stops at the first match; suits
// do not count. A two-face card with 5 and 9 fits a 6 through its 5, and the 9 is not tried. A
// card that reports no pairs fits nothing.
bool ModelTriPeaks::PlayingCard::IsFitting(const Card& cardOnField) const {
    for (const FaceSuit& own : FaceSuitPairs()) {
        for (const FaceSuit& other : cardOnField.FaceSuitPairs()) {
            if (CardUtilities::IsCanUseCardFaceOnAnother(own.face, other.face)) {
                return true;
            }
        }
    }
    return false;
}

void ModelTriPeaks::PlayingCard::UseOnField(const Card& cardOnField, Command& command) {
    const int id = cardOnField.Id();
    // Leaves are looked at before the kind of card, so while they are active the tap goes to them
    // and the card itself is not moved. The return keeps this to one command per tap.
    const auto* leaves = cardOnField.Bloodsuckers().TryGet<BSLeaves>();
    if (leaves && leaves->State() == eLeaveState::ACTIVE) {
        command.PushSubCommand<LeavesTryToTake>(id);
        return;
    }

    switch (cardOnField.CardType()) {
        case eCard::WILD: command.PushSubCommand<MoveWildToUsedTalon>(id); break;
        case eCard::GOLDEN: command.PushSubCommand<MoveCardFromFieldToGolds>(id); break;
        case eCard::DOVE:
        case eCard::LETTER: command.PushSubCommand<DoveOrLetterClick>(id); break;
        // Takes the ordinary, two-face and changing cards, but also any kind not named above,
        // which is why the fit must have been checked beforehand.
        default: command.PushSubCommand<MoveCardFromFieldToUsed>(id); break;
    }
}

// A single unknown face or suit is enough, so a two-face card with one half settled still counts.
// For a gold card only the face can decide, as its suit is fixed.
bool ModelTriPeaks::PlayingCard::IsCanBeRandomized() const {
    return std::ranges::any_of(FaceSuitPairs(), [](const FaceSuit& pair) {
        return pair.face == eCardFace::UNKNOWN || pair.suit == eSuit::UNKNOWN;
    });
}

ModelBase::CardViewPtr ModelTriPeaks::NormalCard::CreateCardForView() const {
    return std::make_shared<NormalCardView>(Id(), IsBack(), _shown);
}

std::optional<Msg<>> ModelTriPeaks::NormalCard::Serialize_w() const {
    Msg<eMsgNormal> msg;
    WritePair(msg, eMsgNormal::CARD_FACE, eMsgNormal::SUIT, _shown);
    return msg;
}

void ModelTriPeaks::NormalCard::Deserialize_w(const Msg<>& saved) {
    _shown = ReadPair(saved, eMsgNormal::CARD_FACE, eMsgNormal::SUIT);
}

// Looks ahead on a copy, so the card itself does not step. A rising card that shows 7 gives 9 for
// a displacement of 2, with its suit unchanged; a displacement of 0 gives the face it shows now.
FaceSuitList ModelTriPeaks::ChangeNominalCard::GetFaceAndSuitPairs(int stepDisplacement) const {
    FaceSuit later = _shown;
    for (int step = 0; step < stepDisplacement; ++step) {
        later.face = _isUp ? CardUtilities::IncFace(later.face) : CardUtilities::DecFace(later.face);
    }
    return later;
}

ModelBase::CardViewPtr ModelTriPeaks::ChangeNominalCard::CreateCardForView() const {
    return std::make_shared<ChangeNominalCardView>(Id(), IsBack(), _isUp, _shown);
}

std::optional<Msg<>> ModelTriPeaks::ChangeNominalCard::Serialize_w() const {
    Msg<eMsgChange> msg;
    // The direction has to be saved with the face, which alone does not tell where the next step
    // leads.
    msg.Set(eMsgChange::IS_UP, _isUp);
    WritePair(msg, eMsgChange::CARD_FACE, eMsgChange::SUIT, _shown);
    return msg;
}

void ModelTriPeaks::ChangeNominalCard::Deserialize_w(const Msg<>& saved) {
    _isUp = saved.To<eMsgChange>().GetBool(eMsgChange::IS_UP);
    _shown = ReadPair(saved, eMsgChange::CARD_FACE, eMsgChange::SUIT);
}

void ModelTriPeaks::DoubleNominalCard::SetFaces(FaceSuit first, FaceSuit second) {
    _first = first;
    _second = second;
}

ModelBase::CardViewPtr ModelTriPeaks::DoubleNominalCard::CreateCardForView() const {
    return std::make_shared<DoubleNominalCardView>(Id(), IsBack(), _first, _second);
}

std::optional<Msg<>> ModelTriPeaks::DoubleNominalCard::Serialize_w() const {
    Msg<eMsgDouble> msg;
    WritePair(msg, eMsgDouble::CARD_FACE_1, eMsgDouble::SUIT_1, _first);
    WritePair(msg, eMsgDouble::CARD_FACE_2, eMsgDouble::SUIT_2, _second);
    return msg;
}

void ModelTriPeaks::DoubleNominalCard::Deserialize_w(const Msg<>& saved) {
    _first = ReadPair(saved, eMsgDouble::CARD_FACE_1, eMsgDouble::SUIT_1);
    _second = ReadPair(saved, eMsgDouble::CARD_FACE_2, eMsgDouble::SUIT_2);
}

ModelBase::CardViewPtr ModelTriPeaks::GoldCard::CreateCardForView() const {
    return std::make_shared<GoldCardView>(Id(), IsBack(), _cardFace);
}

std::optional<Msg<>> ModelTriPeaks::GoldCard::Serialize_w() const {
    Msg<eMsgGold> msg;
    // The suit is left out because FaceSuitPairs always supplies the same one.
    msg.Set(eMsgGold::CARD_FACE, _cardFace);
    return msg;
}

void ModelTriPeaks::GoldCard::Deserialize_w(const Msg<>& saved) {
    _cardFace = saved.To<eMsgGold>().GetEnum<eCardFace>(eMsgGold::CARD_FACE);
}

ModelBase::CardViewPtr ModelTriPeaks::WildCard::CreateCardForView() const {
    return std::make_shared<WildCardView>(Id(), IsBack());
}

}  // namespace ottra::model
