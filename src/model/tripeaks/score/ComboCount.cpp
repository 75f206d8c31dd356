/*
 * Keeps the length of the current run up to date from card moves, and stacks the lengths that
 * draws closed so that undone draws restore them one by one.
 */
#include "model/tripeaks/score/ComboCount.h"

namespace ottra::model {

ComboCount::Change ComboCount::OnMove(eCardPlace from, eCardPlace to, bool isUndo) {
    Change change;
    if (!isUndo && from == eCardPlace::FIELD && to == eCardPlace::TALON_USED) {
        _comboLast = _combo;
        ++_combo;
        change.isChanged = true;
    } else if (!isUndo && from == eCardPlace::TALON && to == eCardPlace::TALON_USED) {
        change = Close();
        // After an early close, Close leaves _comboLast alone, so a run of 5 closed early is
        // stored as 5 here and comes back as 5 when the draw is undone.
        _closedByDraws.push_back(_comboLast);
    } else if (isUndo && from == eCardPlace::TALON_USED && to == eCardPlace::TALON) {
        change = Reopen();
    } else if (isUndo && from == eCardPlace::TALON_USED && to == eCardPlace::FIELD) {
        change = StepBack();
    }
    // Any move resets this, so an early close shields only the very next one. The reset must
    // follow Close, which reads the flag.
    _isClosedEarly = false;
    return change;
}

ComboCount::Change ComboCount::OnGameState(int fieldCardCount) {
    // With a start length of 3, a run of 3 stays open on a cleared table, while a run of 4 is
    // closed.
    return fieldCardCount == 0 && IsActive() ? CloseEarly() : Change{};
}

ComboCount::Change ComboCount::CloseEarly() {
    const Change change = Close();
    _isClosedEarly = true;
    return change;
}

ComboCount::Change ComboCount::Close() {
    if (_isClosedEarly) {
        return {};
    }
    const int cards = _combo;
    _combo = 0;
    _comboLast = cards;
    // With a start length of 3, five cards give completed 2 and three give 0; two cards report a
    // change but no end.
    Change change{.isChanged = true, .isEnd = cards >= _startWith};
    if (change.isEnd) {
        change.completed = cards - _startWith;
    }
    return change;
}

ComboCount::Change ComboCount::Reopen() {
    if (!_closedByDraws.empty()) {
        _comboLast = _closedByDraws.back();
        _closedByDraws.pop_back();
    }
    _combo = _comboLast;
    Change change{.isChanged = true};
    if (_comboLast >= _startWith) {
        change.reopened = _comboLast - _startWith;
    }
    return change;
}

ComboCount::Change ComboCount::StepBack() {
    if (_combo < 1) {
        return {};
    }
    _comboLast = _combo;
    --_combo;
    return {.isChanged = true};
}

}  // namespace ottra::model
