#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::tutorial {

/// The markers that layouts put on the objects a lesson points at.
void RegisterMarkerComponents(ComponentRegistry& registry);

}  // namespace ottra::tutorial
