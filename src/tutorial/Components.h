#pragma once

namespace ottra {

class ComponentRegistry;

namespace tutorial {

/// The mediator, the overlay with its elements, the intro screen and the markers.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace tutorial
}  // namespace ottra
