#pragma once

#include "base/Json.h"

/// The members of `look` that read the game rather than the screen.
namespace ottra::drive {

/// Every card of the level that a view shows: `id`, `place`, `kind`, `face` (null while its back shows), `playable` (a
/// tap would move it now) and `x`, `y` (where a tap reaches it, or else its centre; from the top left).
Json LookAtCards();
/// The highest opened level; null before the profile is there.
Json LookAtLevel();
Json LookAtGold();
Json LookAtPearls();
/// The open popups, the top one last.
Json LookAtWindows();
/// The ids that hold the interface's input lock.
Json LookAtLocks();

}  // namespace ottra::drive
