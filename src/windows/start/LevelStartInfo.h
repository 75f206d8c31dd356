#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ottra {
class Image;
class Label;
}  // namespace ottra

namespace ottra::windows {

/// The stars that the player has earned on the level so far; none before its first win.
int EarnedStars(int levelNum);

/// The entry price in coins, or the free round that the level will use instead.
void ShowEntryPrice(int cost, int freeRounds, const Ref<SceneObject>& costObj, const Ref<Label>& costText,
                    const Ref<Label>& freeText);

/// Whether the player can start the level now: with a free round, or with the coins for its price.
bool CanPayEntry(int cost, int freeRounds);

}  // namespace ottra::windows
