#pragma once

#include <optional>
#include <vector>

#include "model/special/Vocabulary.h"

namespace ottra::model {

/// Counts the run of field cards played between two draws. A run of at least the start length closes as a combo
/// worth its cards beyond that length; undoing the draw that closed it reopens that very run.
class ComboCount {
public:
    /// What a step did to the run.
    struct Change {
        bool isChanged = false;        ///< The run's length changed or it closed.
        bool isEnd = false;            ///< A run of at least the start length closed.
        std::optional<int> completed;  ///< The value of the combo that closed.
        std::optional<int> reopened;   ///< The value of the combo that an undone draw reopened.
    };

    /// `startWith` is the run length at which a combo begins, usually 3.
    explicit ComboCount(int startWith) : _startWith(startWith) {}

    /// A card changed place; `isUndo` while a turn is taken back. A play lengthens the run and a draw closes it.
    Change OnMove(eCardPlace from, eCardPlace to, bool isUndo);
    /// The end of a turn: a table that has just been cleared closes the combo at once.
    Change OnGameState(int fieldCardCount);
    /// Closes the run now, as the player's end-combo action does; the draw that follows then leaves it be.
    Change CloseEarly();

    bool IsActive() const { return _combo >= _startWith + 1; }
    /// Negative while the run is shorter than the start length.
    int Value() const { return _combo - _startWith; }

private:
    Change Close();
    Change Reopen();
    Change StepBack();

    int _startWith;
    int _combo = 0;
    int _comboLast = 0;
    bool _isClosedEarly = false;
    /// The run that each draw closed, newest last.
    std::vector<int> _closedByDraws;
};

}  // namespace ottra::model
