/*
 * Declares the one call that enters window components in a registry.
 */
#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::windows {

void RegisterComponents(ComponentRegistry& registry);

}  // namespace ottra::windows
