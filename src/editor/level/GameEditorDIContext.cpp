/*
 * Makes the scene's objects available to DIVar and DI::Get in two steps: the schema fills the
 * references from the layout, then OnBind publishes each of them. Nothing is created here. The
 * level saver, the settings and the progress manager that EditorMediator also asks for come from
 * outside this context.
 */
#include "editor/level/GameEditorDIContext.h"

#include "editor/level/CardDragRounding.h"
#include "editor/level/CardEditPanel.h"
#include "editor/level/CardsPanel.h"
#include "editor/level/EditorTable.h"
#include "editor/level/FieldGrid.h"
#include "editor/level/GroupEditPanel.h"
#include "editor/level/LevelPanel.h"
#include "editor/level/MainPanel.h"
#include "editor/level/TalonOrderEdidPanel.h"
#include "engine/schema/Schema.h"
#include "game/view/cards/ISkinManager.h"
#include "game/view/routing/IInputEventSystem.h"
#include "ui/screen/CoordConverter.h"

namespace ottra::editor::level {

// The strings are the keys used in the scene's layout data, so a key can only be changed together
// with that data. A further object needs a field, a line here and a line in OnBind.
void GameEditorDIContext::Describe(Schema<GameEditorDIContext>& schema) {
    schema.Required("editorTable", &GameEditorDIContext::_editorTable);
    schema.Required("cardsPanel", &GameEditorDIContext::_cardsPanel);
    schema.Required("levelPanel", &GameEditorDIContext::_levelPanel);
    schema.Required("cardEditPanel", &GameEditorDIContext::_cardEditPanel);
    schema.Required("skinManager", &GameEditorDIContext::_skinManager);
    schema.Required("inputEventSystem", &GameEditorDIContext::_inputEventSystem);
    schema.Required("coordConverter", &GameEditorDIContext::_coordConverter);
    schema.Required("cardDragRounding", &GameEditorDIContext::_cardDragRounding);
    schema.Required("mainPanel", &GameEditorDIContext::_mainPanel);
    schema.Required("fieldGrid", &GameEditorDIContext::_fieldGrid);
    schema.Required("talonOrderEdidPanel", &GameEditorDIContext::_talonOrderEdidPanel);
    schema.Required("groupEditPanel", &GameEditorDIContext::_groupEditPanel);
}

void GameEditorDIContext::OnBind() {
    // IEditorTable is another name for EditorTable, so this is also what EditorMediator receives
    // when it asks for the class itself.
    Bind<IEditorTable>(_editorTable);
    Bind<ICardsPanel>(_cardsPanel);
    Bind<ILevelPanel>(_levelPanel);
    Bind<ICardEditPanel>(_cardEditPanel);
    Bind<game::view::ISkinManager>(_skinManager);
    Bind<game::IInputEventSystem>(_inputEventSystem);
    Bind<ICoordConverter>(_coordConverter);
    // The snap service's reading and setting sides are one class.
    Bind<ICardDragRounding>(_cardDragRounding);
    Bind<IMainPanel>(_mainPanel);
    // The same holds for the grid, an alias inside the nested GameEditor namespace, which is why
    // the name is qualified here and in EditorMediator.
    Bind<GameEditor::IFieldGrid>(_fieldGrid);
    Bind<ITalonOrderEdidPanel>(_talonOrderEdidPanel);
    Bind<IGroupEditPanel>(_groupEditPanel);
}

}  // namespace ottra::editor::level
