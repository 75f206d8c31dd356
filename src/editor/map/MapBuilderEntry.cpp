/*
 * Opens the builder by handing its scene name to the shared scene loader.
 */
#include "editor/map/MapBuilderEntry.h"

#include <string>

#include "core/loading/SceneLoader.h"

namespace ottra::editor::map {

void EnterMapBuilder() {
    SceneLoader::Inst()->LoadScene(std::string(MAP_BUILDER_SCENE));
}

}  // namespace ottra::editor::map
