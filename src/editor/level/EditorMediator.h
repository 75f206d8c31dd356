#pragma once

#include "core/DI.h"
#include "editor/level/EditorLevelSaver.h"
#include "editor/level/EditorLevelSettings.h"
#include "engine/scene/Component.h"
#include "profile/managers/IGameProgressManager.h"

namespace ottra::editor::level {

class CardEditPanel;
class CardsPanel;
class EditorTable;
class GroupEditPanel;
class LevelPanel;
class MainPanel;
class TalonOrderEdidPanel;

namespace GameEditor {
class FieldGrid;
}

/// The editor scene's controller: it loads the first level, starts the table and the panels in a fixed order, holds
/// the input lock while the level server works, and starts a play-test of the edited level in the game scene.
class EditorMediator final : public Component {
public:
    static constexpr const char* INPUT_LOCK = "EditorMediator";
    /// The level that the editor opens when it holds none.
    static constexpr int DEFAULT_EDITOR_LEVEL = 1;
    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr const char* GAME_SCENE = "Game";

    static void Describe(Schema<EditorMediator>& schema);

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine StartSequence();
    void OnBeginLoading();
    void OnEndLoading();
    void OnClickPlayBtn();

    DIVar<EditorTable> _editorTable;
    DIVar<CardsPanel> _cardsPanel;
    DIVar<LevelPanel> _levelPanel;
    DIVar<CardEditPanel> _cardEditPanel;
    DIVar<MainPanel> _mainPanel;
    DIVar<GameEditor::FieldGrid> _fieldGrid;
    DIVar<IEditorLevelSaver> _editorLevelSaver;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<IEditorLevelSettings> _editorLevelSettings;
    DIVar<TalonOrderEdidPanel> _talonOrderEdidPanel;
    DIVar<GroupEditPanel> _groupEditPanel;
};

}  // namespace ottra::editor::level
