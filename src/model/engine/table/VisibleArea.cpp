/*
 * Decides which field cards are in the window and where the window should go, leaving the rules to
 * a strategy chosen by level mode. A card's rectangle is looked up in the field's hierarchy and
 * handed to the strategy, which reads the window's position and size back from this object. The
 * mode is stored beside the strategy and the two change together, because saving writes the mode
 * and VisibleCards tests it.
 */
#include "model/engine/table/VisibleArea.h"

#include "base/Assert.h"
#include "model/engine/Saving.h"
#include "model/engine/table/Field.h"
#include "model/engine/table/VisibleAreaStrategies.h"

namespace ottra::model {

namespace {

using VisibleArea = ModelBase::VisibleArea;
using level::eLevelMode;

enum class eMsg { STRATEGY_TYPE, X, Y, STRATEGY_DATA };

/// Null for an unknown mode.
std::unique_ptr<VisibleArea::IVisibleAreaStrategy> CreateStrategy(
    const VisibleArea& area, eLevelMode mode, const VisibleArea::VisibleAreaVirtualTables::Positions& tables) {
    switch (mode) {
        case eLevelMode::NORMAL: return std::make_unique<VisibleArea::VisibleAreaNone>(area);
        case eLevelMode::SCROLLING_TO_RIGHT: return std::make_unique<VisibleArea::VisibleAreaToRight>(area);
        case eLevelMode::VIRTUAL_TABLE: return std::make_unique<VisibleArea::VisibleAreaVirtualTables>(area, tables);
        default: return nullptr;
    }
}

}  // namespace

// The strategy keeps a reference to this object, so the pair must stay together at one address.
ModelBase::VisibleArea::VisibleArea(const Field& field, const VisibleAreaSize& size)
    : _field(field), _size(size), _strategy(std::make_unique<VisibleAreaNone>(*this)) {}

// Defined here because destroying the strategy needs its complete type, which the header only
// declares.
ModelBase::VisibleArea::~VisibleArea() = default;

void ModelBase::VisibleArea::SetStrategy(const level::ILevelMode& levelMode) {
    auto strategy = CreateStrategy(*this, levelMode.Mode(), levelMode.TableCoordinates());
    if (Assert::Check(strategy != nullptr, "Model.VisibleArea.SetStrategy: unknown level mode {}", levelMode.Mode())) {
        _strategyType = levelMode.Mode();
        _strategy = std::move(strategy);
    }
}

ModelBase::CardList ModelBase::VisibleArea::VisibleCards() const {
    CardList cards = _field.AllCards();
    // In NORMAL mode every card counts as visible, so the lookup for each card is skipped.
    if (_strategyType != eLevelMode::NORMAL) {
        std::erase_if(cards, [this](const CardPtr& card) { return !IsCardVisible(*card); });
    }
    return cards;
}

bool ModelBase::VisibleArea::IsCardVisible(const Card& card) const {
    const auto rectangle = _field.Hierarchy().GetCard(card.Id());
    return rectangle && _strategy->IsVisible(*rectangle);
}

bool ModelBase::VisibleArea::IsCardCanTurnOver(const Card& card) const {
    const auto rectangle = _field.Hierarchy().GetCard(card.Id());
    return rectangle && _strategy->IsCardCanTurnOver(*rectangle);
}

ModelBase::VisibleArea::NextPosition ModelBase::VisibleArea::CalcMoveNextPosition() {
    return _strategy->CalcMoveNextPosition(_field);
}

Msg<> ModelBase::VisibleArea::Serialize() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::STRATEGY_TYPE, _strategyType);
    msg.Set(eMsg::X, _position.x);
    msg.Set(eMsg::Y, _position.y);
    SetIfPresent(msg, eMsg::STRATEGY_DATA, _strategy->Serialize());
    return msg;
}

void ModelBase::VisibleArea::Deserialize(const Msg<>& saved) {
    const auto msg = saved.To<eMsg>();
    const auto type = msg.GetEnum<eLevelMode>(eMsg::STRATEGY_TYPE);
    // No positions are passed, since a strategy that needs them reads them from its own saved data
    // below.
    auto strategy = CreateStrategy(*this, type, {});
    if (!strategy) {
        throw BadSave("Model.VisibleArea.SetStrategy: unknown strategy " + ToString(type));
    }
    if (const auto data = msg.GetNetMessage(eMsg::STRATEGY_DATA)) {
        strategy->Deserialize(*data);
    }

    // The old strategy is replaced only now, so an unknown type or unreadable strategy data throws
    // while it is still in place.
    _strategyType = type;
    _strategy = std::move(strategy);
    _position = {msg.GetFloat(eMsg::X), msg.GetFloat(eMsg::Y)};
}

}  // namespace ottra::model
