/*
 * Adds the tutorial's component types to the registry that the caller passes in, each under a text
 * name equal to its class name.
 */
#include "tutorial/Components.h"

#include "engine/schema/ComponentRegistry.h"
#include "tutorial/Intro.h"
#include "tutorial/TutorialMediator.h"
#include "tutorial/player/AnimatedHand.h"
#include "tutorial/player/BackArea.h"
#include "tutorial/player/Container.h"
#include "tutorial/player/HintText.h"
#include "tutorial/player/HoleImage.h"
#include "tutorial/player/LockArea.h"
#include "tutorial/player/OrangeArrow.h"
#include "tutorial/player/TutorialPlayer.h"

namespace ottra::tutorial {

void RegisterComponents(ComponentRegistry& registry) {
    // The name is a plain string, independent of the C++ type: renaming a class leaves it
    // unchanged, and changing it breaks whatever looks the component up by the old name.
    registry.Add<TutorialMediator>("TutorialMediator");
    registry.Add<TutorialPlayer>("TutorialPlayer");
    registry.Add<AnimatedHand>("AnimatedHand");
    registry.Add<BackArea>("BackArea");
    registry.Add<HintText>("HintText");
    registry.Add<OrangeArrow>("OrangeArrow");
    registry.Add<LockArea>("LockArea");
    registry.Add<Container>("Container");
    registry.Add<HoleImage>("HoleImage");
    registry.Add<Intro>("Intro");
}

}  // namespace ottra::tutorial
