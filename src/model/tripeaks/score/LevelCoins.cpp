/*
 * Tracks what a level pays in coins through one price that climbs with each take and one history
 * stack. Takes push the amount paid and draws push the price they interrupt, so undo must run in
 * exact reverse order for each pop to meet its own entry.
 */
#include "model/tripeaks/score/LevelCoins.h"

#include <cmath>
#include <utility>

namespace ottra::model {
namespace {

int TimesEntry(float factor, int goldCost) {
    return static_cast<int>(std::ceil(factor * static_cast<float>(goldCost)));
}

}  // namespace

LevelCoins::LevelCoins(Rates rates) : _rates(rates), _nextTake(rates.tableStart) {}

bool LevelCoins::IsPaying(eCard kind) {
    return kind != eCard::WILD && kind != eCard::WIND_MILL;
}

int LevelCoins::Take() {
    const int paid = _nextTake;
    _collected += paid;
    _states.push_back(paid);
    ++_nextTake;
    return paid;
}

std::optional<int> LevelCoins::UndoTake() {
    if (_states.empty()) {
        return std::nullopt;
    }
    const int paid = _states.back();
    _states.pop_back();
    _nextTake = paid;
    _collected -= paid;
    return paid;
}

// With a start of 5, two takes pay 5 and 6, the draw saves 7 and the price falls to 5; undoing it
// brings 7 back. An empty history saves nothing.
void LevelCoins::OnDraw() {
    if (!_states.empty()) {
        _states.push_back(_nextTake);
    }
    _nextTake = _rates.tableStart;
}

void LevelCoins::OnUndoDraw() {
    // The draw saved the run's next price here, not coins that were paid: only the price comes back.
    if (!_states.empty()) {
        _nextTake = _states.back();
        _states.pop_back();
    }
}

void LevelCoins::StartTalon(std::vector<eCard> talon) {
    _talon = std::move(talon);
    _nextTalon = _rates.talonStart;
}

int LevelCoins::TakeTalonCard() {
    if (_talon.empty()) {
        return 0;
    }
    const eCard kind = _talon.back();
    _talon.pop_back();
    // With start 10 and step 5, a plain card, a wild and a plain card pay 10, 30 and 20: doubling
    // leaves the step alone.
    const int amount = _nextTalon * (kind == eCard::WILD ? 2 : 1);
    _nextTalon += _rates.talonStep;
    _collected += amount;
    return amount;
}

int LevelCoins::ClearedBonus(int goldCost, FactorRange standard, FactorRange decreased, const Draw& draw) const {
    const int bonus = TimesEntry(draw(standard), goldCost) - _collected;
    // A remainder of 100 is replaced and 101 stays. The decreased bonus does not subtract the
    // coins collected.
    return bonus < DECREASED_BONUS_BELOW ? TimesEntry(draw(decreased), goldCost) : bonus;
}

}  // namespace ottra::model
