#pragma once

namespace ottra::model {

/// Where a card lies: its centre in table units, y up, and its turn in degrees, counter-clockwise.
class CardPos {
public:
    CardPos() = default;
    CardPos(float x, float y, float angle) : _x(x), _y(y), _angle(angle) {}

    float X() const { return _x; }
    float Y() const { return _y; }
    float Angle() const { return _angle; }

private:
    float _x = 0;
    float _y = 0;
    float _angle = 0;
};

using ICardPos = CardPos;

}  // namespace ottra::model
