#pragma once

#include <optional>
#include <span>

#include "model/engine/hierarchy/Card.h"

namespace ottra::model::CardHierarchy::CardIntersection {

/// Counter-clockwise about the origin.
Intersection::Vec2 Rotate(Intersection::Vec2 v, float degrees);

Intersection::OBBIntersection::Rectangle GetCornerPositions(const CardPos& pos, float width, float height);

/// Cards that merely touch count as overlapping.
bool IsIntersect(const Card& a, const Card& b);

// Cover within a list of cards, bottom layer first. `index` is the layer of the card asked about.

/// The lowest card that covers it, other than the one with the id `excluded`; null if there is none.
const Card* GetSomeCardAbove(std::span<const Card> cards, int index, std::optional<int> excluded = {});
bool IsCardsAboveExist(std::span<const Card> cards, int index, std::optional<int> excluded = {});
bool IsCardsBelowExist(std::span<const Card> cards, int index);

}  // namespace ottra::model::CardHierarchy::CardIntersection
