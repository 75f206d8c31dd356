#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::game {

/// The level's head-up display, its counters and its award effects.
void RegisterHudComponents(ComponentRegistry& registry);

}  // namespace ottra::game
