#pragma once

#include <optional>
#include <vector>

#include "base/Lifetime.h"
#include "base/Ref.h"
#include "engine/Math.h"
#include "model/special/Vocabulary.h"

namespace ottra::game {

namespace view {
class ICard;
}

/// What the tutorial, the HUD and the award visuals read of the field place.
class IField : public virtual Lifetime {
public:
    /// The field's world position plus the card's pinned offset; none when the card has no pinned position.
    virtual std::optional<Vec2> TryGetCardPos(int id) const = 0;
    /// Switches the field's object off.
    virtual void ForcedHide() = 0;
    /// World position of the card with the greatest x (the first of equals, bottom first); none when empty.
    /// The finish tape of a scrolling table stands there.
    virtual std::optional<Vec2> GetTheLeftestCardPosition() const = 0;
    /// World position of the card with the smallest x (the first of equals); none when empty.
    virtual std::optional<Vec2> GetLeftCardPosition() const = 0;
    /// The cards' scale in the field, 0.774.
    virtual float Scale() const = 0;
    /// Bottom first.
    virtual std::vector<Ref<view::ICard>> FindCardsByType(model::eCard type) const = 0;
    virtual std::vector<Ref<view::ICard>> FindCardsByBloodsucker(model::eBloodsucker type) const = 0;
    virtual Ref<view::ICard> FindCardsById(int id) const = 0;
};

}  // namespace ottra::game
