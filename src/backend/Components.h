/*
 * Declares the function that adds the backend's components to a registry.
 */
#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::backend {

void RegisterComponents(ComponentRegistry& registry);

}  // namespace ottra::backend
