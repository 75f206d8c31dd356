#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::tutorial {

/// The markers that layouts put on the objects a lesson points at, and what the lessons' hints need.
void RegisterMarkerComponents(ComponentRegistry& registry);

}  // namespace ottra::tutorial
