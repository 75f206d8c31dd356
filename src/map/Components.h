/*
 * Declares the entry point that takes the `ComponentRegistry` for the map's components.
 */
#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::map {

void RegisterComponents(ComponentRegistry& registry);

}  // namespace ottra::map
