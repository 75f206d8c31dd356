#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::editor::level {

/// The level editor's components. Only the programs that run the editor add them; the game never does.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace ottra::editor::level
