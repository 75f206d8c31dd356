/*
 * Adds the two marker components and the hint component to the registry, each under a string equal
 * to its class name.
 */
#include "tutorial/markers/Components.h"

#include "engine/schema/ComponentRegistry.h"
#include "tutorial/markers/TutorialMarkerQMButton.h"
#include "tutorial/stages/cards/HintOnScreen.h"

namespace ottra::tutorial {

void RegisterMarkerComponents(ComponentRegistry& registry) {
    registry.Add<TutorialMarker>("TutorialMarker");
    registry.Add<TutorialMarkerQMButton>("TutorialMarkerQMButton");
    registry.Add<HintOnScreen>("HintOnScreen");
}

}  // namespace ottra::tutorial
