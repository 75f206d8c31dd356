#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/Lifetime.h"
#include "base/Ref.h"
#include "game/view/places/sCardPosComplex.h"
#include "model/special/Vocabulary.h"
#include "ui/motion/Interpolations.h"

namespace ottra::game {

namespace view {
class ICard;
}

/// One of the table's five card places: an ordered stack of view cards, bottom first, that it lays out and whose taps
/// it hands to the card controller. Only the card controller puts cards in and takes them out.
class IPlacement : public virtual Lifetime {
public:
    using Callback = std::function<void()>;

    /// Lent-out cards included.
    virtual int CardsCount() const = 0;
    virtual model::eCardPlace CardPlace() const = 0;

    /// Puts the card in at `index` (appended when absent or past the end) and lays the place out over `time`, at once
    /// when there is none; only then does the card take the place's pose on the spot. `clbk` follows the layout.
    virtual void Inserting(Ref<view::ICard> card, std::optional<float> time = {}, std::optional<int> index = {},
                           Callback clbk = {}, eInterpolation interpolation = INTERPOLATE_TYPE_LINEAR) = 0;
    /// Takes the card out and closes the gap over `time`. None, with no layout and no callback, for an unknown id.
    virtual Ref<view::ICard> Removing(int id, std::optional<float> time = {}, Callback clbk = {},
                                      eInterpolation interpolation = INTERPOLATE_TYPE_LINEAR) = 0;

    /// The pose that a card of this id would get if it were appended now.
    virtual sCardPosComplex GetNewPosition(int id) const = 0;
    /// Pins the card's pose, relative to the place; kept for the rest of the level.
    virtual void SetForcedCardPos(int id, Vec2 pos, float rot, std::optional<float> scaleMul = {}) = 0;

    /// Lends the card out for an animation: it leaves the place's transform but keeps its slot. With
    /// `isDisableMoving` the layout leaves it alone meanwhile. None when it is unknown or already lent.
    virtual Ref<view::ICard> AnimBegin(int id, bool isDisableMoving) = 0;
    /// Takes a lent card back; with `isForcedInsert` it goes back under the place at its draw order.
    virtual void AnimEnd(int id, bool isForcedInsert) = 0;

    /// The pose of the card at its present slot; none for an unknown id.
    virtual std::optional<sCardPosComplex> GetCorrectPositionForCard(int id) const = 0;

    /// Bracket the controller's work on the place.
    virtual void WorkBegin() = 0;
    virtual void WorkEnd() = 0;
    virtual void UpdateLayer(int id, int layer) = 0;

    /// Bottom first.
    virtual std::vector<Ref<view::ICard>> GetCardsByType(model::eCard cardType) const = 0;
};

}  // namespace ottra::game
