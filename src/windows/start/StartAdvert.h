#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ottra::windows {

/// Plays the interstitial advert that may come before a level, when the advert rules allow one now and the level will
/// really start (`levelWillStart`), then counts the level start for those rules and calls `then`. Without an advert
/// all of that happens inside this call. Nothing reaches `then` once `popup` is gone.
void StartLevelAfterAdvert(Component& popup, bool levelWillStart, std::function<void()> then);

}  // namespace ottra::windows
