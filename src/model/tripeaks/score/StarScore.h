#pragma once

#include <array>
#include <vector>

namespace ottra::model {

/// The points of a level and the stars they make. A point for every card cleared, 10 for each closed combo (20 from
/// a value of 10), 8 for a cleared table and, once it is cleared, 1 + 2 + ... + n for the n cards left in the talon.
/// The three caps are the level's factors times the cards dealt.
class StarScore {
public:
    static constexpr int SMALL_COMBO_POINTS = 10;
    static constexpr int BIG_COMBO_POINTS = 20;
    static constexpr int BIG_COMBO = 10;  ///< The closed value from which a combo scores big.
    static constexpr int CLEARED_TABLE_POINTS = 8;

    /// Whether the caps are set: the deal has ended.
    bool IsDealt() const { return _dealt >= 0; }
    /// Sets the caps from the cards on the table after the deal and the level's three factors, usually 1 to 2.5.
    void Deal(int fieldCardCount, const std::array<float, 3>& factors);
    /// The counts at the end of a turn.
    void Update(int talonCardCount, int fieldCardCount);
    void PushCombo(int value) { _combos.push_back(value); }
    /// Takes back the latest combo; nothing when none stands.
    void PopCombo();

    /// `isComboCounted` false leaves the combos out, as on levels whose combos are switched off.
    int Points(bool isComboCounted) const;
    /// From 0 to 3; a whole number at each cap.
    float Progress(bool isComboCounted) const;
    int Stars(bool isComboCounted) const { return static_cast<int>(Progress(isComboCounted)); }

private:
    std::vector<int> _combos;
    int _talon = 0;
    int _dealt = -1;
    int _field = 0;
    std::array<float, 3> _caps{};
};

}  // namespace ottra::model
