/*
 * Declares the module's registration function; a forward-declared ComponentRegistry is enough for
 * it.
 */
#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::datacache {

void RegisterComponents(ComponentRegistry& registry);

}  // namespace ottra::datacache
