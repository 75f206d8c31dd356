/*
 * Declares the call that adds the social components to a registry.
 */
#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::social {

void RegisterComponents(ComponentRegistry& registry);

}  // namespace ottra::social
