/*
 * Turns a card's position and size into corners and tests cards for overlap. The cover queries
 * build on that test, reading the place in the span as the layer: later cards lie above, earlier
 * ones below.
 */
#include "model/engine/hierarchy/CardIntersection.h"

#include <algorithm>
#include <cmath>

namespace ottra::model::CardHierarchy::CardIntersection {

using Intersection::Vec2;

Vec2 Rotate(Vec2 v, float degrees) {
    constexpr float RADIANS_PER_DEGREE = 0.0174532924f;
    const double radians = degrees * RADIANS_PER_DEGREE;
    const auto sin = static_cast<float>(std::sin(radians));
    const auto cos = static_cast<float>(std::cos(radians));
    return {v.x * cos - v.y * sin, v.y * cos + v.x * sin};
}

// Scales to half the size, turns about the origin, then moves to the centre; moving first would
// swing the card round the table's origin. An unturned 2 by 4 card at the origin gets (-1, 2), (1,
// 2), (-1, -2) and (1, -2), in the order Rectangle expects.
Intersection::OBBIntersection::Rectangle GetCornerPositions(const CardPos& pos, float width, float height) {
    const auto corner = [&pos](float x, float y) {
        return Rotate(Vec2{x, y} * 0.5f, pos.Angle()) + Vec2{pos.X(), pos.Y()};
    };
    return {corner(-width, height), corner(width, height), corner(-width, -height), corner(width, -height)};
}

bool IsIntersect(const Card& a, const Card& b) {
    return Intersection::OBBIntersection::IsIntersectingOBBRectangleRectangle(a.Corners(), b.Corners());
}

const Card* GetSomeCardAbove(std::span<const Card> cards, int index, std::optional<int> excluded) {
    // The index must be that of a card in the span. For the top card the rest is empty and the
    // answer is null.
    for (const Card& upper : cards.subspan(index + 1)) {
        // An empty `excluded` equals no id, so then no card is left out.
        if (IsIntersect(cards[index], upper) && upper.Id() != excluded) {
            return &upper;
        }
    }
    return nullptr;
}

bool IsCardsAboveExist(std::span<const Card> cards, int index, std::optional<int> excluded) {
    return GetSomeCardAbove(cards, index, excluded) != nullptr;
}

bool IsCardsBelowExist(std::span<const Card> cards, int index) {
    return std::ranges::any_of(cards.first(index), [&](const Card& lower) { return IsIntersect(cards[index], lower); });
}

}  // namespace ottra::model::CardHierarchy::CardIntersection
