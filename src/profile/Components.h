/*
 * Declares the call that adds this folder's components to a registry.
 */
#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::profile {

void RegisterComponents(ComponentRegistry& registry);

}  // namespace ottra::profile
