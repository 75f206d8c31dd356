#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "model/engine/ModelBase.h"
#include "model/engine/cards/BloodsuckerManager.h"
#include "model/engine/cards/CardForView.h"
#include "model/engine/cards/FaceSuitList.h"
#include "model/engine/hierarchy/Card.h"
#include "model/special/Vocabulary.h"

namespace ottra::model {

/// The base of every card kind.
///
/// The public questions apply the rules that hold for all cards (face down, covered, an attachment objects) and only
/// then ask the kind, through the hook of the same name ending in _w. A kind that overrides nothing is an obstacle.
///
/// A kind is rebuilt from a save by a constructor that takes only the context, and Deserialize_w.
class ModelBase::Card {
public:
    virtual ~Card() = default;
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    int Id() const { return _id; }
    eCard CardType() const { return _cardType; }
    bool IsBack() const { return _isBack; }
    void SetIsBack(bool isBack) { _isBack = isBack; }

    /// The card as the kind T, or null.
    template <class T>
    const T* To() const {
        return dynamic_cast<const T*>(this);
    }
    template <class T>
    T* To() {
        return dynamic_cast<T*>(this);
    }

    /// Whether this field card could be taken if a fitting card lay on the used pile.
    bool IsPotentialCanTakeFromField() const;
    /// Whether this card, on top of the used pile, can be played on the given field card. Attachments have no say.
    bool IsCanUseOnField(const Card& cardOnField) const;
    /// Face down, on the field and uncovered.
    virtual bool IsCanTurnOver() const;
    /// Whether this field card leaves by itself, without a tap.
    bool IsCanAutoTake() const;
    /// Whether it would once `excludeCard` has gone.
    bool IsCanAutoTake(const CardHierarchy::Card& excludeCard) const;
    /// Looks neither at the card's back nor at its cover.
    bool IsCanBeRemovedWithBoost() const;
    /// Whether the deal has yet to choose its faces.
    virtual bool IsCanBeRandomized() const { return false; }

    /// Plays this card on a field card, by pushing the move onto the running command.
    virtual void UseOnField(const Card& /*cardOnField*/, Command& /*command*/) {}
    /// Called when the card has been drawn, so that it can push its effects onto the running command.
    virtual void MoveFromTalonToUsed(Command& /*command*/) {}

    /// A kind with faces always has its pairs; one that is not dealt yet reads UNKNOWN.
    virtual FaceSuitList FaceSuitPairs() const { return {}; }
    /// The pairs after that many more turns; the present ones for 0 or less.
    virtual FaceSuitList GetFaceAndSuitPairs(int /*stepDisplacement*/) const { return FaceSuitPairs(); }
    bool HasFaceAndSuit() const { return !FaceSuitPairs().empty(); }
    std::vector<eCardFace> CardFaces() const;
    std::vector<eSuit> Suits() const;

    IBloodsuckerManager& Bloodsuckers() const { return _bloodsuckerManager; }
    IBloodsuckerManagerWritable& Bloodsuckers() { return _bloodsuckerManager; }
    void PushBloodsucker(std::unique_ptr<Bloodsucker> bloodsucker);

    /// A new snapshot of the card as it is now.
    virtual CardViewPtr CreateCardForView() const = 0;

    Msg<> Serialize() const;
    /// Throws BadSave.
    void Restore(const Msg<>& saved);

protected:
    Card(IContext& context, eCard cardType, int id, bool isBack);

    IContext& Context() const { return _context; }

    virtual bool IsPotentialCanTakeFromField_w() const { return false; }
    virtual bool IsCanUseOnField_w(const Card& /*cardOnField*/) const { return false; }
    virtual bool IsCanAutoTake_w() const { return false; }
    virtual bool IsCanBeRemovedWithBoost_w() const { return false; }
    virtual std::optional<Msg<>> Serialize_w() const { return std::nullopt; }
    /// Runs before the attachments are back.
    virtual void Deserialize_w(const Msg<>& /*saved*/) {}

private:
    bool IsCovered() const;

    IContext& _context;
    eCard _cardType;
    int _id;
    bool _isBack;
    BloodsuckerManager _bloodsuckerManager;
};

/// Those of the cards that are of the kind T, in the same order.
template <class T>
std::vector<std::shared_ptr<T>> CardsOfKind(const ModelBase::CardList& cards) {
    std::vector<std::shared_ptr<T>> found;
    for (const ModelBase::CardPtr& card : cards) {
        if (T* kind = card->To<T>()) {
            found.emplace_back(card, kind);
        }
    }
    return found;
}

/// A snapshot of each card, in the same order.
std::vector<ModelBase::CardViewPtr> CreateCardsForView(const ModelBase::CardList& cards);

}  // namespace ottra::model
