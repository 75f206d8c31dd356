#pragma once

namespace ottra {

class ComponentRegistry;

/// Adds the engine's own components. The `Engine` calls this itself.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace ottra
