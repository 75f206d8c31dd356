/*
 * Declares the function that adds the ad components to a registry.
 */
#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::ad {

void RegisterComponents(ComponentRegistry& registry);

}  // namespace ottra::ad
