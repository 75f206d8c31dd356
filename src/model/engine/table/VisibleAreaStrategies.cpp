/*
 * Implements the window rules for a layout that scrolls right and for one made of separate tables.
 * Both test a card's centre against the window along a single axis, x for scrolling and y for
 * tables, and widen the test for turning cards over. CalcMoveNextPosition only computes a target;
 * the window moves when the caller sets the position. Each strategy saves what it could not work
 * out again from the remaining cards.
 */
#include "model/engine/table/VisibleAreaStrategies.h"

#include <algorithm>
#include <limits>

#include "base/Numbers.h"
#include "model/engine/Saving.h"
#include "model/engine/table/Field.h"

namespace ottra::model {

namespace {

using ToRight = ModelBase::VisibleArea::VisibleAreaToRight;
using VirtualTables = ModelBase::VisibleArea::VisibleAreaVirtualTables;

enum class eMsgToRight { CACHED_RIGHT_X };
enum class eMsgTables { PARTS };
enum class eMsgPart { X, Y };

/// Along one axis: whether a point, widened by `margin` on each side, reaches into the window.
bool Reaches(float point, float margin, float windowCentre, float windowSize) {
    // Both comparisons are strict. With centre 10 and size 8 the window spans 6 to 14: a point at
    // 14 is outside with margin 0, but inside with margin 2, as 12 is below 14.
    return point - margin < windowCentre + windowSize * 0.5f && point + margin > windowCentre - windowSize * 0.5f;
}

}  // namespace

bool ToRight::IsVisible(const CardHierarchy::Card& card) const {
    return Reaches(card.X(), 0, _visibleArea.Position().x, _visibleArea.Size().x);
}

bool ToRight::IsCardCanTurnOver(const CardHierarchy::Card& card) const {
    // The margin is a full card width, so a card turns over while its centre is still up to that
    // far outside.
    return Reaches(card.X(), card.Width(), _visibleArea.Position().x, _visibleArea.Size().x);
}

ModelBase::VisibleArea::NextPosition ToRight::CalcMoveNextPosition(const Field& field) {
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    for (const CardHierarchy::Card& card : field.Hierarchy().GetAllCards()) {
        minX = std::min(minX, card.X());
        maxX = std::max(maxX, card.X());
    }
    // Fixed on the first call, which must therefore come while the rightmost card is still on the
    // field. A restored value is kept as it is.
    if (!_cachedRightX) {
        _cachedRightX = maxX;
    }

    const float halfWidth = _visibleArea.Size().x * 0.5f;
    const float nextX = minX - _visibleArea.Displacement() + halfWidth;
    const float finalX = *_cachedRightX + _visibleArea.Displacement() - halfWidth;
    // With width 10, displacement 1 and centres from 2 to 30, nextX is 6 and finalX is 26, so the
    // window goes to 6. Once the leftmost card is at 22 or beyond, nextX reaches 26 and the move
    // is final. The smaller value wins, so the window never passes finalX.
    return {.position = {std::min(nextX, finalX), _visibleArea.Position().y}, .isFinalMove = nextX >= finalX};
}

std::optional<Msg<>> ToRight::Serialize() const {
    if (!_cachedRightX) {
        return std::nullopt;
    }
    Msg<eMsgToRight> msg;
    msg.Set(eMsgToRight::CACHED_RIGHT_X, *_cachedRightX);
    return msg;
}

void ToRight::Deserialize(const Msg<>& saved) {
    _cachedRightX = saved.To<eMsgToRight>().GetFloat(eMsgToRight::CACHED_RIGHT_X);
}

VirtualTables::VisibleAreaVirtualTables(const VisibleArea& visibleArea, Positions positions)
    : IVisibleAreaStrategy(visibleArea), _positions(std::move(positions)) {}

bool VirtualTables::IsVisible(const CardHierarchy::Card& card) const {
    return Reaches(card.Y(), 0, _visibleArea.Position().y, _visibleArea.Size().y);
}

bool VirtualTables::IsCardCanTurnOver(const CardHierarchy::Card& card) const {
    return Reaches(card.Y(), card.Height(), _visibleArea.Position().y, _visibleArea.Size().y);
}

ModelBase::VisibleArea::NextPosition VirtualTables::CalcMoveNextPosition(const Field& /*field*/) {
    if (IsLeddersExistInCurrentVirtualTable()) {
        return {.position = _visibleArea.Position()};
    }
    const int next = GetCurrentVirtualTableIndex() + 1;
    const int last = Count(_positions) - 1;
    // With three tables, leaving index 1 gives next 2 and last 2, so the window moves there and
    // the move is final. From index 2 next is 3, past the end, so it stays put and is still final.
    return {.position = next > last ? _visibleArea.Position() : TableCentre(next), .isFinalMove = next >= last};
}

ModelBase::Vec2 VirtualTables::TableCentre(int index) const {
    const auto [x, y] = _positions[index];
    return {static_cast<float>(x), static_cast<float>(y)};
}

int VirtualTables::GetCurrentVirtualTableIndex() const {
    const auto distance = [this](int index) { return Vec2::Distance(TableCentre(index), _visibleArea.Position()); };
    int nearest = 0;
    for (int index = 1; index < Count(_positions); ++index) {
        // Strictly less, so a tie keeps the lower index.
        if (distance(index) < distance(nearest)) {
            nearest = index;
        }
    }
    return nearest;
}

bool VirtualTables::IsLeddersExistInCurrentVirtualTable() const {
    return std::ranges::any_of(_visibleArea.VisibleCards(),
                               [](const CardPtr& card) { return card->CardType() == eCard::LADDER; });
}

std::optional<Msg<>> VirtualTables::Serialize() const {
    Msg<eMsgTables> msg;
    Arr parts = msg.CreateNetArray(eMsgTables::PARTS);
    for (const auto& [x, y] : _positions) {
        Msg<eMsgPart> part;
        part.Set(eMsgPart::X, x);
        part.Set(eMsgPart::Y, y);
        parts.Add(part);
    }
    return msg;
}

void VirtualTables::Deserialize(const Msg<>& saved) {
    _positions.clear();
    for (const Msg<>& record : RequireMessages(saved.To<eMsgTables>(), eMsgTables::PARTS)) {
        const auto part = record.To<eMsgPart>();
        _positions.emplace_back(part.GetInt(eMsgPart::X), part.GetInt(eMsgPart::Y));
    }
}

}  // namespace ottra::model
