/*
 * Declares the call that adds the shop's components to a registry.
 */
#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::shop {

void RegisterComponents(ComponentRegistry& registry);

}  // namespace ottra::shop
