#pragma once

#include <optional>

#include "model/engine/cards/Card.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// The kinds that can be played from the top of the used pile. The rule of the game is here.
class ModelTriPeaks::PlayingCard : public Card {
public:
    /// Pushes the one move that fits the tapped card.
    void UseOnField(const Card& cardOnField, Command& command) override;
    bool IsCanBeRandomized() const override;

protected:
    using Card::Card;

    /// Whether this card goes on an ordinary, two-face or changing card: by default, if any of their faces are
    /// neighbours.
    virtual bool IsFitting(const Card& cardOnField) const;

    bool IsCanUseOnField_w(const Card& cardOnField) const override;
    bool IsPotentialCanTakeFromField_w() const override { return true; }
};

/// A card with one face and one suit.
class ModelTriPeaks::SuitedCard : public PlayingCard {
public:
    eCardFace CardFace() const { return _shown.face; }
    void SetCardFace(eCardFace face) { _shown.face = face; }
    eSuit Suit() const { return _shown.suit; }
    void SetSuit(eSuit suit) { _shown.suit = suit; }

    FaceSuitList FaceSuitPairs() const override { return _shown; }

protected:
    SuitedCard(IContext& context, eCard cardType, int id, bool isBack, FaceSuit shown)
        : PlayingCard(context, cardType, id, isBack), _shown(shown) {}

    bool IsCanBeRemovedWithBoost_w() const override { return true; }

    FaceSuit _shown;
};

class ModelTriPeaks::NormalCard final : public SuitedCard {
public:
    explicit NormalCard(IContext& context, int id = UNKNOWN_CARD_ID, bool isBack = true,
                        eCardFace face = eCardFace::UNKNOWN, eSuit suit = eSuit::UNKNOWN)
        : SuitedCard(context, eCard::NORMAL, id, isBack, {face, suit}) {}

    CardViewPtr CreateCardForView() const override;

private:
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;
};

/// Its face steps up or down by one with every move, for as long as it lies face up in the window.
class ModelTriPeaks::ChangeNominalCard final : public SuitedCard {
public:
    explicit ChangeNominalCard(IContext& context, int id = UNKNOWN_CARD_ID, bool isBack = true, bool isUp = true,
                               eCardFace face = eCardFace::UNKNOWN, eSuit suit = eSuit::UNKNOWN)
        : SuitedCard(context, eCard::CHANGE_NOMINAL, id, isBack, {face, suit}), _isUp(isUp) {}

    bool IsUp() const { return _isUp; }
    void SetIsUp(bool isUp) { _isUp = isUp; }

    FaceSuitList GetFaceAndSuitPairs(int stepDisplacement) const override;
    CardViewPtr CreateCardForView() const override;

private:
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    bool _isUp;
};

/// Counts as either of two faces.
class ModelTriPeaks::DoubleNominalCard final : public PlayingCard {
public:
    explicit DoubleNominalCard(IContext& context, int id = UNKNOWN_CARD_ID, bool isBack = true, FaceSuit first = {},
                               FaceSuit second = {})
        : PlayingCard(context, eCard::DOUBLE_NOMINAL, id, isBack), _first(first), _second(second) {}

    eCardFace CardFace1() const { return _first.face; }
    eSuit Suit1() const { return _first.suit; }
    eCardFace CardFace2() const { return _second.face; }
    eSuit Suit2() const { return _second.suit; }
    void SetFaces(FaceSuit first, FaceSuit second);

    FaceSuitList FaceSuitPairs() const override { return {_first, _second}; }
    CardViewPtr CreateCardForView() const override;

private:
    bool IsCanBeRemovedWithBoost_w() const override { return true; }
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    FaceSuit _first;
    FaceSuit _second;
};

/// Once free it goes to the reserve by itself, from where the player may lay it on the used pile at any time.
class ModelTriPeaks::GoldCard final : public PlayingCard {
public:
    explicit GoldCard(IContext& context, int id = UNKNOWN_CARD_ID, bool isBack = true,
                      eCardFace face = eCardFace::UNKNOWN)
        : PlayingCard(context, eCard::GOLDEN, id, isBack), _cardFace(face) {}

    eCardFace CardFace() const { return _cardFace; }
    void SetCardFace(eCardFace face) { _cardFace = face; }

    /// It shows no suit; locks take it for a club.
    FaceSuitList FaceSuitPairs() const override { return FaceSuit{_cardFace, eSuit::CLOVER}; }
    CardViewPtr CreateCardForView() const override;

private:
    bool IsCanAutoTake_w() const override { return true; }
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    eCardFace _cardFace;
};

/// Fits every face. Once free it goes to the used pile by itself, and no card can be drawn while it lies on top.
class ModelTriPeaks::WildCard final : public PlayingCard {
public:
    explicit WildCard(IContext& context, int id = UNKNOWN_CARD_ID, bool isBack = false)
        : PlayingCard(context, eCard::WILD, id, isBack) {}

    CardViewPtr CreateCardForView() const override;

private:
    bool IsFitting(const Card& /*cardOnField*/) const override { return true; }
    bool IsPotentialCanTakeFromField_w() const override { return false; }
    bool IsCanAutoTake_w() const override { return true; }
};

}  // namespace ottra::model
