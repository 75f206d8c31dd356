#include "editor/level/LevelEditorEntry.h"

#include "core/DI.h"
#include "core/loading/SceneLoader.h"

namespace ottra::editor::level {

void EnterLevelEditor(const LevelEditorServices& services) {
    // The start-up has just unbound everything, so each binding is new.
    DI::Bind<IEditorLevelSaver>(services.saver);
    DI::Bind<IEditorLevelSettings>(services.settings);
    SceneLoader::Inst()->LoadScene(LEVEL_EDITOR_SCENE);
}

}  // namespace ottra::editor::level
