#include "editor/level/Components.h"

#include "editor/level/EditorMediator.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra::editor::level {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<EditorMediator>("EditorMediator");
}

}  // namespace ottra::editor::level
