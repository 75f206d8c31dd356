#pragma once

#include "base/Event.h"

namespace ottra::game {

/// Counts the field cards played since the last draw, and pays pearls for a run once it is long enough.
///
/// A run counts from the level's "combo_start_with" (S) on: `Combo` is the run less S.
class IGameComboManager {
public:
    virtual ~IGameComboManager() = default;

    /// Switches combos off for the rest of the level.
    virtual void Disable() = 0;
    virtual bool IsDisabled() const = 0;
    /// The run is longer than S.
    virtual bool IsComboActive() const = 0;
    /// The run less S; negative while it is shorter.
    virtual int Combo() const = 0;
    /// Raised whenever the run changes; `isEndCombo` when a run of at least S has just closed.
    virtual const Event<bool /*isEndCombo*/>& OnComboUpdate() const = 0;
    /// The player's end-combo action: closes the run and, after a second, draws the next talon card.
    virtual void CompleteCombo() = 0;
    /// A run of at least S has closed; its value is the run less S.
    virtual const Event<int /*clearComboValue*/>& OnCompleteCombo() const = 0;
    /// An undo has reopened such a run.
    virtual const Event<int /*clearComboValue*/>& OnUnCompleteCombo() const = 0;
};

}  // namespace ottra::game
