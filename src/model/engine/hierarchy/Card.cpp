/*
 * Builds a card's rectangle from its centre, size and angle, and works out the corners in the
 * constructor. Loading and cloning both go through that constructor, so the corners match the
 * other fields.
 */
#include "model/engine/hierarchy/Card.h"

#include "model/engine/hierarchy/CardIntersection.h"

namespace ottra::model::CardHierarchy {

namespace {

enum class eMsg { ID, X, Y, WIDTH, HEIGHT, ANGLE };

}  // namespace

Card::Card(int id, float x, float y, float width, float height, float angle)
    : CardPos(x, y, angle),
      _id(id),
      _width(width),
      _height(height),
      _corners(CardIntersection::GetCornerPositions(CardPos(x, y, angle), width, height)) {}

// The corners are not in the save; they are worked out again from these six values.
Card Card::Create(const Msg<>& saved) {
    const auto msg = saved.To<eMsg>();
    return {msg.GetInt(eMsg::ID),      msg.GetFloat(eMsg::X),      msg.GetFloat(eMsg::Y),
            msg.GetFloat(eMsg::WIDTH), msg.GetFloat(eMsg::HEIGHT), msg.GetFloat(eMsg::ANGLE)};
}

// Only the id and centre change, and the new corners follow the shift.
Card Card::Clone(int newId, float xDisplacement, float yDisplacement) const {
    return {newId, X() + xDisplacement, Y() + yDisplacement, _width, _height, Angle()};
}

Msg<> Card::Serialize() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::ID, _id);
    msg.Set(eMsg::X, X());
    msg.Set(eMsg::Y, Y());
    msg.Set(eMsg::WIDTH, _width);
    msg.Set(eMsg::HEIGHT, _height);
    msg.Set(eMsg::ANGLE, Angle());
    return msg;
}

}  // namespace ottra::model::CardHierarchy
