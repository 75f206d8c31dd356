/*
 * Declares the call that adds the core components to a registry.
 */
#pragma once

namespace ottra {

class ComponentRegistry;

void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace ottra
