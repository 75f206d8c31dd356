#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::game {

/// The level flow's components, by the names that scenes and layouts use.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace ottra::game
