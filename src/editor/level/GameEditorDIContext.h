/*
 * Declares a context with one reference for each scene object it publishes; Describe ties them to
 * the layout and OnBind hands them on.
 */
#pragma once

#include "core/DIContext.h"

namespace ottra {
// The references need only the names of these classes here; the source file includes the full
// types for the schema and the binding.
class CoordConverter;
}

namespace ottra::game {
class IInputEventSystem;
}

namespace ottra::game::view {
class ISkinManager;
}

namespace ottra::editor::level {

class CardDragRounding;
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

/// Publishes the editor scene's objects under their interfaces while the scene lives. It must be the scene's first
/// object.
class GameEditorDIContext final : public DIContext {
public:
    static void Describe(Schema<GameEditorDIContext>& schema);

private:
    void OnBind() override;

    // These must be filled from the layout before OnBind reads them.
    Ref<EditorTable> _editorTable;
    Ref<CardsPanel> _cardsPanel;
    Ref<LevelPanel> _levelPanel;
    Ref<CardEditPanel> _cardEditPanel;
    Ref<game::view::ISkinManager> _skinManager;
    Ref<game::IInputEventSystem> _inputEventSystem;
    Ref<CoordConverter> _coordConverter;
    Ref<CardDragRounding> _cardDragRounding;
    Ref<MainPanel> _mainPanel;
    Ref<GameEditor::FieldGrid> _fieldGrid;
    Ref<TalonOrderEdidPanel> _talonOrderEdidPanel;
    Ref<GroupEditPanel> _groupEditPanel;
};

}  // namespace ottra::editor::level
