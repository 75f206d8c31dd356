#pragma once

#include <string>

#include "drive/Commands.h"

namespace ottra::drive {

/// The bot plays the level on screen by taps alone, making the moves that `ottra-sim` makes, until the level's result
/// popup is up; a cut scene that opens the level it skips. Answers `result` ("won" or "lost") and `taps`. Fails when it
/// sees no level, when another popup is in the way (it answers the question whether to end the level, with yes, and the
/// notes of a quest item found and a bomb gone off), or after 10 virtual minutes without a result. With `checked`,
/// before every move it lets the table come to rest and fails unless it shows the model's cards
/// (`SettleTable`).
void PlayLevel(Driver& driver, Arguments& arguments, Json& answer);

class PlayReport;

struct LevelPlayed {
    bool isWon = false;
    int taps = 0;
};

/// Plays the level on screen as `play-level` does, telling `report` what came up on the way.
LevelPlayed PlayShownLevel(Driver& driver, bool isChecked, PlayReport* report = nullptr);

/// What the bot saw when it gave up, for the failure's text: the scene, popups, locks, lessons, buttons and texts, and
/// on a table its level and cards.
std::string WhatIsShown();

}  // namespace ottra::drive
