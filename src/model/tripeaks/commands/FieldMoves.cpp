/*
 * Takes cards off the field, onto the used pile or into the gold container, and can take such a
 * move back. A move to the used pile first pushes a child that lets special cards react while the
 * card still lies on the field, and lifts the card only after the children have run; the gold move
 * has no children and lifts at once. Lifting stores the card's rectangle, which the undo needs and
 * which is therefore saved. On undo the card returns before the children are undone, so that they
 * can find it in place.
 */
#include "model/tripeaks/commands/FieldMoves.h"

#include "model/engine/Context.h"
#include "model/engine/Saving.h"
#include "model/special/cards/Bombs.h"
#include "model/special/cards/Cats.h"
#include "model/special/cards/LaddersAndItems.h"
#include "model/special/cards/Locks.h"
#include "model/special/deal/ChainCommands.h"
#include "model/tripeaks/GameEvents.h"

namespace ottra::model {

namespace {

// Of the three moves only the gold one saves an id, because its undo looks the card up by it. The
// other two take back whatever the used pile gives up.
enum class eMsgToUsed { CARD_HIERARCHY, IS_TAKE_LAST_CARD };
enum class eMsgToGolds { CARD_ID, CARD_HIERARCHY, IS_TAKE_LAST_CARD };
enum class eMsgWild { CARD_HIERARCHY };
enum class eMsgRemoved { CARD_ID };

template <class Key>
void WriteRectangle(Msg<Key>& msg, Key key, const std::optional<CardHierarchy::Card>& rectangle) {
    if (rectangle) {
        msg.Set(key, rectangle->Serialize());
    }
}

template <class Key>
std::optional<CardHierarchy::Card> ReadRectangle(const Msg<Key>& msg, Key key) {
    return CardHierarchy::Card::Create(RequireMessage(msg, key));
}

}  // namespace

// Must run before Lift, while the card is still on the field. With card 5 lying on card 9, taking
// 5 notes false because 9 is below; taking 9 afterwards notes true.
void ModelTriPeaks::MoveFromField::NoteLastCard(const Context& context) {
    _isTakeLastCard = !context.Field().Hierarchy().IsCardsBelowExist(_cardId);
}

ModelBase::CardPtr ModelTriPeaks::MoveFromField::Lift(Context& context) {
    const CardPtr card = context.Field().GetCard(_cardId);
    // Copied before RemoveCard, as the undo has no other source for the rectangle. The card is
    // dereferenced unchecked, so it must be on the field.
    _cardHierarchy = context.Field().Hierarchy().GetCard(_cardId);
    context.Field().RemoveCard(*card);
    return card;
}

// Called once the card already lies in its new place. The last-card event follows the move event.
void ModelTriPeaks::MoveFromField::AnnounceTaken(Context& context, const Card& card, eCardPlace to) const {
    const CardViewPtr view = card.CreateCardForView();
    Events(context).OnCardMove.Raise(view, eCardPlace::FIELD, to, std::nullopt);
    if (_isTakeLastCard) {
        Events(context).OnTakeLastCard.Raise(view, true);
    }
}

void ModelTriPeaks::MoveFromField::PutBack(Context& context, const CardPtr& card, eCardPlace from) const {
    // Without a card there is nothing to return, and without a rectangle no spot to return it to.
    // Field and view then stay as they are.
    if (!card || !_cardHierarchy) {
        return;
    }
    // After a cut the pile may give up another card than it was given. The field's ids must agree all the same.
    context.Field().AddCard(card, _cardHierarchy->Clone(card->Id()));

    const CardViewPtr view = card->CreateCardForView();
    Events(context).OnCardMove.Raise(view, from, eCardPlace::FIELD, *_cardHierarchy);
    if (_isTakeLastCard) {
        Events(context).OnTakeLastCard.Raise(view, false);
    }
}

ModelBase::eCommandResult ModelTriPeaks::MoveCardFromFieldToUsed::Exec_beforeChilds(Context& context) {
    PushSubCommand<CardRemovedFromField>(context.Field().GetCard(_cardId));
    return eCommandResult::SUCCESS;
}

void ModelTriPeaks::MoveCardFromFieldToUsed::Exec_afterChilds(Context& context) {
    NoteLastCard(context);
    const CardPtr card = Lift(context);
    context.Talon().PushToUsed(card);
    AnnounceTaken(context, *card, eCardPlace::TALON_USED);
}

ModelBase::eCommandResult ModelTriPeaks::MoveCardFromFieldToUsed::Undo_beforeChilds(Context& context) {
    PutBack(context, context.Talon().PopFromUsed(), eCardPlace::TALON_USED);
    return eCommandResult::SUCCESS;
}

std::optional<Msg<>> ModelTriPeaks::MoveCardFromFieldToUsed::Serialize_w() const {
    Msg<eMsgToUsed> msg;
    WriteRectangle(msg, eMsgToUsed::CARD_HIERARCHY, _cardHierarchy);
    msg.Set(eMsgToUsed::IS_TAKE_LAST_CARD, _isTakeLastCard);
    return msg;
}

void ModelTriPeaks::MoveCardFromFieldToUsed::Deserialize_w(const Msg<>& saved) {
    const auto msg = saved.To<eMsgToUsed>();
    _cardHierarchy = ReadRectangle(msg, eMsgToUsed::CARD_HIERARCHY);
    _isTakeLastCard = msg.GetBool(eMsgToUsed::IS_TAKE_LAST_CARD);
}

ModelBase::eCommandResult ModelTriPeaks::MoveCardFromFieldToGolds::Exec_beforeChilds(Context& context) {
    NoteLastCard(context);
    const CardPtr card = Lift(context);
    context.GoldCardsContainer().PushCard(card);
    AnnounceTaken(context, *card, eCardPlace::GOLD_CARDS_CONTAINER);
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::MoveCardFromFieldToGolds::Undo_beforeChilds(Context& context) {
    // PopCard gives null for an id the container does not hold, and PutBack then does nothing.
    PutBack(context, context.GoldCardsContainer().PopCard(_cardId), eCardPlace::GOLD_CARDS_CONTAINER);
    return eCommandResult::SUCCESS;
}

std::optional<Msg<>> ModelTriPeaks::MoveCardFromFieldToGolds::Serialize_w() const {
    Msg<eMsgToGolds> msg;
    msg.Set(eMsgToGolds::CARD_ID, _cardId);
    WriteRectangle(msg, eMsgToGolds::CARD_HIERARCHY, _cardHierarchy);
    msg.Set(eMsgToGolds::IS_TAKE_LAST_CARD, _isTakeLastCard);
    return msg;
}

void ModelTriPeaks::MoveCardFromFieldToGolds::Deserialize_w(const Msg<>& saved) {
    const auto msg = saved.To<eMsgToGolds>();
    _cardId = msg.GetInt(eMsgToGolds::CARD_ID);
    _cardHierarchy = ReadRectangle(msg, eMsgToGolds::CARD_HIERARCHY);
    _isTakeLastCard = msg.GetBool(eMsgToGolds::IS_TAKE_LAST_CARD);
}

ModelBase::eCommandResult ModelTriPeaks::MoveWildToUsedTalon::Exec_beforeChilds(Context& context) {
    const CardPtr card = context.Field().GetCard(_cardId);
    // The undo takes this 1 off again, so a move and its undo leave the count where it was.
    context.QueueOfChains().IncAdditionalCardsCount(1);
    Events(context).OnPreWildMoveToUsedTalon.Raise(card->CreateCardForView());
    PushSubCommand<CardRemovedFromField>(card);
    return eCommandResult::SUCCESS;
}

// NoteLastCard is not called here, so _isTakeLastCard stays false and a wild card raises no
// OnTakeLastCard in either direction.
void ModelTriPeaks::MoveWildToUsedTalon::Exec_afterChilds(Context& context) {
    const CardPtr card = Lift(context);
    context.Talon().PushToUsed(card);
    AnnounceTaken(context, *card, eCardPlace::TALON_USED);
}

ModelBase::eCommandResult ModelTriPeaks::MoveWildToUsedTalon::Undo_beforeChilds(Context& context) {
    context.QueueOfChains().DecAdditionalCardsCount(1);
    PutBack(context, context.Talon().PopFromUsed(), eCardPlace::TALON_USED);
    return eCommandResult::SUCCESS;
}

std::optional<Msg<>> ModelTriPeaks::MoveWildToUsedTalon::Serialize_w() const {
    Msg<eMsgWild> msg;
    WriteRectangle(msg, eMsgWild::CARD_HIERARCHY, _cardHierarchy);
    return msg;
}

void ModelTriPeaks::MoveWildToUsedTalon::Deserialize_w(const Msg<>& saved) {
    _cardHierarchy = ReadRectangle(saved.To<eMsgWild>(), eMsgWild::CARD_HIERARCHY);
}

// The id is read from _card because the parameter has been moved from by then. This relies on
// _card being declared before _cardId; swapped, the id would be read from a member not yet
// constructed. The card must not be null.
ModelTriPeaks::CardRemovedFromField::CardRemovedFromField(CardPtr card)
    : _card(std::move(card)), _cardId(_card->Id()) {}

ModelBase::eCommandResult ModelTriPeaks::CardRemovedFromField::Exec_beforeChilds(Context& context) {
    // The rectangle is looked up while the card is still on the field, and value() throws if there
    // is none. The parents therefore must not lift the card before Exec_afterChilds.
    PushSubCommand<PrepareTakeLadders>(context.Field().Hierarchy().GetCard(_cardId).value());
    PushSubCommand<BombCardTaken>(_card);
    PushSubCommand<ClewCardTaken>(_card);
    PushSubCommand<UnlockLockPart>(_card);
    PushSubCommand<QueueOfChainsRemoveCardFromField>(_cardId);
    Events(context).OnCardRemovedFromField.Raise(_card->CreateCardForView());
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::CardRemovedFromField::Undo_beforeChilds(Context& context) {
    // If the pile gave the parent another card than this one, the id may be missing from the
    // field, and no event is raised.
    if (const CardPtr card = context.Field().GetCard(_cardId)) {
        Events(context).OnUndoCardRemovedFromField.Raise(card->CreateCardForView());
    }
    return eCommandResult::SUCCESS;
}

std::optional<Msg<>> ModelTriPeaks::CardRemovedFromField::Serialize_w() const {
    Msg<eMsgRemoved> msg;
    msg.Set(eMsgRemoved::CARD_ID, _cardId);
    return msg;
}

void ModelTriPeaks::CardRemovedFromField::Deserialize_w(const Msg<>& saved) {
    _cardId = saved.To<eMsgRemoved>().GetInt(eMsgRemoved::CARD_ID);
}

}  // namespace ottra::model
