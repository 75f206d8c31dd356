/*
 * Turns the counts of a level into points and the points into a position between three caps. Deal
 * must come first, since it sets both the dealt count and the caps; Update then replaces the
 * counts, and both results are worked out afresh on each call.
 */
#include "model/tripeaks/score/StarScore.h"

namespace ottra::model {

void StarScore::Deal(int fieldCardCount, const std::array<float, 3>& factors) {
    _dealt = fieldCardCount;
    const auto dealt = static_cast<float>(fieldCardCount);
    _caps = {factors[0] * dealt, factors[1] * dealt, factors[2] * dealt};
}

void StarScore::Update(int talonCardCount, int fieldCardCount) {
    _talon = talonCardCount;
    _field = fieldCardCount;
}

void StarScore::PopCombo() {
    if (!_combos.empty()) {
        _combos.pop_back();
    }
}

// With 40 cards dealt, none left on the field, 4 in the talon and one combo of 12, this gives 40 +
// 20 + 8 + 10 = 78.
int StarScore::Points(bool isComboCounted) const {
    int points = _dealt - _field;
    if (isComboCounted) {
        for (const int value : _combos) {
            points += value < BIG_COMBO ? SMALL_COMBO_POINTS : BIG_COMBO_POINTS;
        }
    }
    if (_field == 0) {
        points += CLEARED_TABLE_POINTS;
    }
    if (_field <= 0) {
        points += _talon * (_talon + 1) / 2;
    }
    return points;
}

float StarScore::Progress(bool isComboCounted) const {
    const auto p = static_cast<float>(Points(isComboCounted));
    const auto [c1, c2, c3] = _caps;
    // Testing from the highest cap down keeps the divisors below above zero. With caps 40, 60 and
    // 100, 70 points give 2 + 10 / 40 = 2.25.
    if (p >= c3) {
        return 3;
    }
    if (p >= c2) {
        return 2 + (p - c2) / (c3 - c2);
    }
    if (p >= c1) {
        return 1 + (p - c1) / (c2 - c1);
    }
    return p / c1;
}

}  // namespace ottra::model
