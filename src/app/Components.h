#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::app {

/// Adds the components of every module above the engine.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace ottra::app
