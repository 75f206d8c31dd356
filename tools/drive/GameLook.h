#pragma once

#include <optional>

#include "base/Json.h"
#include "engine/Math.h"

/// The members of `look` that read the game rather than the screen.
namespace ottra::drive {

/// Every card of the level that a view shows: `id`, `place`, `kind`, `face` (null while its back shows), `playable` (a
/// tap would move it now) and `x`, `y` (where a tap reaches it, or else its centre; from the top left).
Json LookAtCards();
/// Where the table, once at rest, disagrees with the level's model, one text each: a card of the model without one
/// view of it in its place, at its place's pose and facing as the model says; a view of a card that the model lacks;
/// the model still locked. Empty when all agree, and once the level has ended; during flights it lists what is still on
/// its way.
Json LookAtStrays();
/// Where a player taps to play that card, in the engine's window pixels: a point where a tap reaches it, or, for the
/// talon's top card while a combo runs, the end-combo button that then lies over it and draws that card.
std::optional<Vec2> CardTapPoint(int cardId);
/// The highest opened level; null before the profile is there.
Json LookAtLevel();
Json LookAtGold();
Json LookAtPearls();
/// The open popups, the top one last.
Json LookAtWindows();
/// The ids that hold the interface's input lock.
Json LookAtLocks();

}  // namespace ottra::drive
