#pragma once

#include <memory>
#include <vector>

#include "level/LevelMode.h"
#include "model/engine/ModelBase.h"
#include "model/engine/cards/Card.h"

namespace ottra::model {

/// The window onto a table that may be larger than the screen. Only the cards inside it are in play.
/// How it moves depends on the level's mode; see VisibleAreaStrategies.h.
class ModelBase::VisibleArea {
public:
    class IVisibleAreaStrategy;
    class VisibleAreaNone;
    class VisibleAreaToRight;
    class VisibleAreaVirtualTables;

    struct NextPosition {
        Vec2 position;
        bool isFinalMove = false;  ///< The window will go no further in this level.
    };

    /// Starts at (0, 0) and shows the whole field.
    VisibleArea(const Field& field, const VisibleAreaSize& size);
    ~VisibleArea();

    /// An unknown mode is reported and changes nothing.
    void SetStrategy(const level::ILevelMode& levelMode);

    /// The window's centre.
    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position) { _position = position; }
    Vec2 Size() const { return {_size.width, _size.height}; }
    float Displacement() const { return _size.displacement; }

    /// A copy, in field order.
    CardList VisibleCards() const;

    template <class T>
    std::vector<std::shared_ptr<T>> GetVisibleCards() const {
        return CardsOfKind<T>(VisibleCards());
    }

    /// False for a card that is not on the field.
    bool IsCardVisible(const Card& card) const;
    /// Cards are turned up a little before they come into view.
    bool IsCardCanTurnOver(const Card& card) const;

    /// Where the window belongs now. The caller moves it there.
    NextPosition CalcMoveNextPosition();

    Msg<> Serialize() const;
    /// Throws BadSave.
    void Deserialize(const Msg<>& saved);

private:
    const Field& _field;
    VisibleAreaSize _size;
    Vec2 _position;
    level::eLevelMode _strategyType = level::eLevelMode::NORMAL;
    std::unique_ptr<IVisibleAreaStrategy> _strategy;
};

}  // namespace ottra::model
