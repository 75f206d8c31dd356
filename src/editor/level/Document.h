#pragma once

#include "level/Card.h"
#include "level/Level.h"

/// The level editor: a scene in which a level file is laid out card by card, stored on the level server and tried in
/// the game. Its names for the level's document, which lives in the module of the same short name.
namespace ottra::editor::level {

using ILevelEditor = ottra::level::ILevelEditor;
using ICardEditor = ottra::level::ICardEditor;
using CardPtr = ottra::level::Level::CardPtr;

}  // namespace ottra::editor::level
