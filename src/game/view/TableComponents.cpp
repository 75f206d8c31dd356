/*
 * Enters the table's component classes in the registry, each under a string equal to its class
 * name. The string is a separate literal, so renaming a class does not rename its entry, and the
 * two have to be kept in step by hand.
 */
#include "game/view/TableComponents.h"

#include "engine/schema/ComponentRegistry.h"
#include "game/view/containers/CardContainerKinds.h"
#include "game/view/containers/CardContainerSpare.h"
#include "game/view/controller/CardController.h"
#include "game/view/places/Field.h"
#include "game/view/places/Golden.h"
#include "game/view/places/Talon.h"
#include "game/view/routing/InputEventSystem.h"
#include "game/view/table/BackgroundGradient.h"
#include "game/view/table/FadeArea.h"
#include "game/view/table/MoveTable.h"
#include "game/view/table/ScrollTable.h"
#include "game/view/table/TableBack.h"

namespace ottra::game {

void RegisterTableComponents(ComponentRegistry& registry) {
    registry.Add<CardController>("CardController");
    registry.Add<InputEventSystem>("InputEventSystem");

    // `TalonUsed` and `Inventory` have no header of their own name among the includes; their
    // declarations come in through the other headers.
    registry.Add<Field>("Field");
    registry.Add<Talon>("Talon");
    registry.Add<TalonUsed>("TalonUsed");
    registry.Add<Golden>("Golden");
    registry.Add<Inventory>("Inventory");

    // The containers are registered one by one, so a new kind needs its own line here besides its
    // class. The spelling of `CardContainerShaffle` is the same in class and string.
    registry.Add<CardContainerMove>("CardContainerMove");
    registry.Add<CardContainerWait>("CardContainerWait");
    registry.Add<CardContainerAddToTalon>("CardContainerAddToTalon");
    registry.Add<CardContainerBoostCut>("CardContainerBoostCut");
    registry.Add<CardContainerDestroyLeaves>("CardContainerDestroyLeaves");
    registry.Add<CardContainerDoveAndLetterMix>("CardContainerDoveAndLetterMix");
    registry.Add<CardContainerDrag>("CardContainerDrag");
    registry.Add<CardContainerMoveCreation>("CardContainerMoveCreation");
    registry.Add<CardContainerMoveHint>("CardContainerMoveHint");
    registry.Add<CardContainerShaffle>("CardContainerShaffle");

    registry.Add<MoveTable>("MoveTable");
    registry.Add<ScrollTable>("ScrollTable");
    registry.Add<FadeArea>("FadeArea");
    registry.Add<TableBack>("TableBack");
    registry.Add<BackgroundGradient>("BackgroundGradient");
}

}  // namespace ottra::game
