#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::app {

/// The objects of the loading and error scenes.
void RegisterStartupComponents(ComponentRegistry& registry);

}  // namespace ottra::app
