#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::editor::map {

/// The map builder's components, which only the editor program and the tests register.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace ottra::editor::map
