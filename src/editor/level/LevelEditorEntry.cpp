#include "editor/level/LevelEditorEntry.h"

#include "core/DI.h"
#include "core/loading/SceneLoader.h"

namespace ottra::editor::level {

void EnterLevelEditor(const LevelEditorServices& services) {
    // The start-up has just bound the game's services afresh. The saver and the settings are not among them; the
    // player's progress gives way to the editor's, which play-tests run on.
    DI::Bind<IEditorLevelSaver>(services.saver);
    DI::Bind<IEditorLevelSettings>(services.settings);
    DI::UnBind<profile::IGameProgressManager>();
    DI::Bind<profile::IGameProgressManager>(services.progress);
    SceneLoader::Inst()->LoadScene(LEVEL_EDITOR_SCENE);
}

}  // namespace ottra::editor::level
