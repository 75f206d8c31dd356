#pragma once

#include "model/engine/hierarchy/CardPos.h"
#include "model/engine/hierarchy/OBBIntersection.h"
#include "netmessage/Msg.h"

namespace ottra::model::CardHierarchy {

/// The rectangle that a field card takes up on the table. A value, tied to its model card by the id alone.
class Card : public CardPos {
public:
    Card(int id, float x, float y, float width, float height, float angle);

    /// Reads what Serialize wrote.
    static Card Create(const Msg<>& saved);

    int Id() const { return _id; }
    float Width() const { return _width; }
    float Height() const { return _height; }

    /// In table coordinates. Worked out once, since cover is asked about hundreds of times a turn.
    const Intersection::OBBIntersection::Rectangle& Corners() const { return _corners; }

    /// The same shape for another card, shifted.
    Card Clone(int newId, float xDisplacement = 0, float yDisplacement = 0) const;

    Msg<> Serialize() const;

private:
    int _id;
    float _width;
    float _height;
    Intersection::OBBIntersection::Rectangle _corners;
};

using ICard = Card;

}  // namespace ottra::model::CardHierarchy
