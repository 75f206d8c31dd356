#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "model/engine/hierarchy/Card.h"
#include "model/engine/table/VisibleArea.h"

namespace ottra::model {

/// How the window behaves in one level mode. A card is in the window when its centre lies strictly inside.
class ModelBase::VisibleArea::IVisibleAreaStrategy {
public:
    explicit IVisibleAreaStrategy(const VisibleArea& visibleArea) : _visibleArea(visibleArea) {}
    virtual ~IVisibleAreaStrategy() = default;

    virtual bool IsVisible(const CardHierarchy::Card& card) const = 0;
    virtual bool IsCardCanTurnOver(const CardHierarchy::Card& card) const = 0;
    virtual NextPosition CalcMoveNextPosition(const Field& field) = 0;

    virtual std::optional<Msg<>> Serialize() const { return std::nullopt; }
    virtual void Deserialize(const Msg<>& /*saved*/) {}

protected:
    const VisibleArea& _visibleArea;
};

/// The whole field is in view, and the window stays where it is.
class ModelBase::VisibleArea::VisibleAreaNone final : public IVisibleAreaStrategy {
public:
    using IVisibleAreaStrategy::IVisibleAreaStrategy;

    bool IsVisible(const CardHierarchy::Card&) const override { return true; }
    bool IsCardCanTurnOver(const CardHierarchy::Card&) const override { return true; }
    NextPosition CalcMoveNextPosition(const Field&) override { return {_visibleArea.Position()}; }
};

/// The window follows the leftmost card until it shows the right end of the layout.
class ModelBase::VisibleArea::VisibleAreaToRight final : public IVisibleAreaStrategy {
public:
    using IVisibleAreaStrategy::IVisibleAreaStrategy;

    bool IsVisible(const CardHierarchy::Card& card) const override;
    bool IsCardCanTurnOver(const CardHierarchy::Card& card) const override;
    NextPosition CalcMoveNextPosition(const Field& field) override;

    std::optional<Msg<>> Serialize() const override;
    void Deserialize(const Msg<>& saved) override;

private:
    /// The rightmost card centre of the full layout: taking that card must not pull the window back.
    std::optional<float> _cachedRightX;
};

/// Tables lie one above another. The window goes on to the next as soon as it shows no ladder, cards left or not.
class ModelBase::VisibleArea::VisibleAreaVirtualTables final : public IVisibleAreaStrategy {
public:
    /// The tables' centres, in playing order.
    using Positions = std::vector<std::pair<int, int>>;

    VisibleAreaVirtualTables(const VisibleArea& visibleArea, Positions positions);

    bool IsVisible(const CardHierarchy::Card& card) const override;
    bool IsCardCanTurnOver(const CardHierarchy::Card& card) const override;
    NextPosition CalcMoveNextPosition(const Field& field) override;

    std::optional<Msg<>> Serialize() const override;
    void Deserialize(const Msg<>& saved) override;

private:
    Vec2 TableCentre(int index) const;
    /// The table nearest to the window; the earlier of two equally near.
    int GetCurrentVirtualTableIndex() const;
    bool IsLeddersExistInCurrentVirtualTable() const;

    Positions _positions;
};

}  // namespace ottra::model
