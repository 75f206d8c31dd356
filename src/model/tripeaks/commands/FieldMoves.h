#pragma once

#include <optional>

#include "model/engine/hierarchy/Card.h"
#include "model/engine/turns/Command.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// What the moves from the field to a pile share. An undo returns the card to its rectangle, but as the top layer.
class ModelTriPeaks::MoveFromField : public Command {
protected:
    explicit MoveFromField(int cardId) : _cardId(cardId) {}

    bool IsCanUndoSelf() const override { return true; }

    /// Notes whether the card is the last one of its stack, which the events of both directions then tell.
    void NoteLastCard(const Context& context);
    /// Takes the card off the field and keeps its rectangle.
    CardPtr Lift(Context& context);
    void AnnounceTaken(Context& context, const Card& card, eCardPlace to) const;
    /// Does nothing without a card.
    void PutBack(Context& context, const CardPtr& card, eCardPlace from) const;

    int _cardId;
    std::optional<CardHierarchy::Card> _cardHierarchy;  ///< Absent until the card has left.
    bool _isTakeLastCard = false;
};

/// The ordinary move.
class ModelTriPeaks::MoveCardFromFieldToUsed final : public MoveFromField {
public:
    explicit MoveCardFromFieldToUsed(int cardId = UNKNOWN_CARD_ID) : MoveFromField(cardId) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    void Exec_afterChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;
};

/// A golden card goes to the reserve. That sets off no special card and counts for no chain.
class ModelTriPeaks::MoveCardFromFieldToGolds final : public MoveFromField {
public:
    explicit MoveCardFromFieldToGolds(int cardId = UNKNOWN_CARD_ID) : MoveFromField(cardId) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;
};

/// A wild card goes to the used pile. The deal plans one more card for it, so that it is a real gift.
class ModelTriPeaks::MoveWildToUsedTalon final : public MoveFromField {
public:
    explicit MoveWildToUsedTalon(int cardId = UNKNOWN_CARD_ID) : MoveFromField(cardId) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    void Exec_afterChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;
};

/// Lets ladders, bombs, clews, locks and the deal react to a card that is about to leave the field.
/// Its parent removes the card afterwards, and on undo puts it back first.
class ModelTriPeaks::CardRemovedFromField final : public Command {
public:
    CardRemovedFromField() = default;
    explicit CardRemovedFromField(CardPtr card);

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return true; }
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    CardPtr _card;  ///< Null after a restore, so the undo goes by the id.
    int _cardId = UNKNOWN_CARD_ID;
};

}  // namespace ottra::model
