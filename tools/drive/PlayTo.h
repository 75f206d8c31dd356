#pragma once

#include "drive/Commands.h"

namespace ottra::drive {

/// The bot plays on by taps alone until the highest opened level is N, or, for N one above the last level, until the
/// last chapter has closed. It answers the popups, skips cut scenes, starts the map's current level, raises the
/// buildings that the pearls pay for and plays each level as `play-level` does; it buys nothing in the store.
/// Answers `level`, `levels` (played) and `taps`. Fails after 10 virtual minutes without a new level, naming what was
/// on screen.
void PlayTo(Driver& driver, Arguments& arguments, Json& answer);

}  // namespace ottra::drive
