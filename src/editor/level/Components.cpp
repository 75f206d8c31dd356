/*
 * Binds each component class of the level editor to a text name in the registry that the caller
 * passes in. One function does all the work: it runs straight through, keeps no state of its own
 * and leaves the registry filled. The entries cover the table and its views, the card property
 * panel with its fields, the level and main panels, and the popups. The classes themselves come
 * from the headers included here, so a new component needs both its include and its entry.
 */
#include "editor/level/Components.h"

#include "editor/level/CardDragRounding.h"
#include "editor/level/CardEditPanel.h"
#include "editor/level/CardProps.h"
#include "editor/level/CardsPanel.h"
#include "editor/level/EditorBloodsuckerView.h"
#include "editor/level/EditorCameraController.h"
#include "editor/level/EditorCardView.h"
#include "editor/level/EditorLockPart.h"
#include "editor/level/EditorMediator.h"
#include "editor/level/EditorPopups.h"
#include "editor/level/EditorTable.h"
#include "editor/level/FieldGrid.h"
#include "editor/level/GameEditorDIContext.h"
#include "editor/level/GroupEditPanel.h"
#include "editor/level/LevelPanel.h"
#include "editor/level/MainPanel.h"
#include "editor/level/MultiDraggerSelector.h"
#include "editor/level/TalonOrderEdidPanel.h"
#include "editor/level/UILockPart.h"
#include "editor/level/VBloodsucker.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra::editor::level {

// The text is written out by hand beside the type, so renaming a class leaves its registered name
// as it was. Whatever looks a component up by name depends on this text and not on the C++
// identifier.
void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<GameEditorDIContext>("GameEditorDIContext");
    registry.Add<EditorMediator>("EditorMediator");
    registry.Add<EditorTable>("EditorTable");
    registry.Add<EditorCardView>("EditorCardView");
    registry.Add<EditorBloodsuckerView>("EditorBloodsuckerView");
    registry.Add<EditorLockPart>("EditorLockPart");
    registry.Add<CardDragRounding>("CardDragRounding");
    registry.Add<MultiDraggerSelector>("MultiDraggerSelector");
    // The nested namespace is left out of the name: GameEditor::EditorCameraController is
    // registered as plain "EditorCameraController". Names in one registry are therefore flat, and
    // the namespace does not keep two of them apart.
    registry.Add<GameEditor::EditorCameraController>("EditorCameraController");
    registry.Add<GameEditor::FieldGrid>("FieldGrid");

    registry.Add<CardEditPanel>("CardEditPanel");
    registry.Add<PropType>("PropType");
    registry.Add<PropPos>("PropPos");
    registry.Add<PropRot>("PropRot");
    registry.Add<PropOrderInLayer>("PropOrderInLayer");
    registry.Add<PropRemove>("PropRemove");
    registry.Add<PropBloodsuckers>("PropBloodsuckers");
    registry.Add<PropNormal>("PropNormal");
    registry.Add<PropChangeNominal>("PropChangeNominal");
    registry.Add<PropDoubleNominal>("PropDoubleNominal");
    registry.Add<PropGolden>("PropGolden");
    registry.Add<PropQuest>("PropQuest");
    registry.Add<PropCat>("PropCat");
    registry.Add<PropToTalon>("PropToTalon");
    registry.Add<PropDove>("PropDove");
    registry.Add<PropLetter>("PropLetter");
    registry.Add<PropLock>("PropLock");
    registry.Add<VBloodsuckerBomb>("VBloodsuckerBomb");
    registry.Add<VBloodsuckerCatClew>("VBloodsuckerCatClew");
    registry.Add<VBloodsuckerLeaves>("VBloodsuckerLeaves");
    registry.Add<UILockPart>("UILockPart");

    registry.Add<LevelPanel>("LevelPanel");
    registry.Add<MainPanel>("MainPanel");
    registry.Add<TalonCardsCount>("TalonCardsCount");
    registry.Add<GameMode>("GameMode");
    registry.Add<Boosts>("Boosts");
    registry.Add<IsShowGrid>("IsShowGrid");
    registry.Add<DragRound>("DragRound");
    registry.Add<TalonOrderEdidPanel>("TalonOrderEdidPanel");
    registry.Add<TalonOrderElement>("TalonOrderElement");
    registry.Add<CardsPanel>("CardsPanel");
    registry.Add<GroupEditPanel>("GroupEditPanel");
    // The popups drop their Popup namespace in the same way.
    registry.Add<Popup::MessagePopup>("MessagePopup");
    registry.Add<Popup::ConfirmPopup>("ConfirmPopup");
    registry.Add<Popup::CloneToPopup>("CloneToPopup");
}

}  // namespace ottra::editor::level
