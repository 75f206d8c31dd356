#pragma once

#include "drive/Commands.h"

namespace ottra::drive {

/// The bot plays on by taps alone until the highest opened level is N, or, for N one above the last level, until the
/// last chapter has closed. It answers the popups, follows the lessons, skips cut scenes, watches adverts to their
/// end, starts the map's current level (again after a loss), raises the buildings that the pearls pay for (all at once
/// with coins when the pearls fall short at the chapter's end) and plays each level as `play-level` does; it buys
/// nothing in the store. Once there it answers what the arrival still shows, closing a level's start popup, until the
/// map is quiet. Answers `level`, `levels` (played) and `taps`; with `report` also the figures of `PlayReport`, counted
/// since the script's first `play-to`. Fails after 10 virtual minutes without a new level, naming what was on screen,
/// and when the game warned on the way.
void PlayTo(Driver& driver, Arguments& arguments, Json& answer);

}  // namespace ottra::drive
