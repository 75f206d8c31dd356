#pragma once

#include <memory>

#include "editor/level/EditorLevelSaver.h"
#include "editor/level/EditorLevelSettings.h"
#include "editor/level/GameProgressManagerEditor.h"

namespace ottra::editor::level {

/// The level editor's scene.
inline constexpr const char* LEVEL_EDITOR_SCENE = "LevelEditor";

/// The editor's services that live for the process, across scene switches and restarts of the game: the program
/// that runs the editor keeps them.
struct LevelEditorServices {
    std::shared_ptr<EditorLevelSaver> saver = std::make_shared<EditorLevelSaver>();
    std::shared_ptr<EditorLevelSettings> settings = std::make_shared<EditorLevelSettings>();
    std::shared_ptr<GameProgressManagerEditor> progress = std::make_shared<GameProgressManagerEditor>();
};

/// Binds the editor's services beside the game's, with the editor's progress in place of the player's, and opens the
/// editor's scene. For the end of the game's start-up, whose other services the editor and its play-tests use.
void EnterLevelEditor(const LevelEditorServices& services);

}  // namespace ottra::editor::level
