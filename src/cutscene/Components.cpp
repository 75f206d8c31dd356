/*
 * Enters the cut-scene component types in the registry, those listed here under a string equal to
 * the class name.
 */
#include "cutscene/Components.h"

#include "cutscene/CutSceneCharacter.h"
#include "cutscene/CutSceneCharacterManager.h"
#include "cutscene/CutSceneIntro.h"
#include "cutscene/CutSceneManager.h"
#include "cutscene/CutSceneScript.h"
#include "cutscene/CutSceneText.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra::cutscene {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<CutSceneManager>("CutSceneManager");
    registry.Add<CutSceneIntro>("CutSceneIntro");
    registry.Add<CutSceneCharacter>("CutSceneCharacter");
    registry.Add<CutSceneCharacterManager>("CutSceneCharacterManager");
    registry.Add<CutSceneText>("CutSceneText");
    registry.Add<CutSceneTextArrow>("CutSceneTextArrow");
    // The scene scripts have a registration function of their own, so they are not listed here.
    RegisterCutSceneScripts(registry);
}

}  // namespace ottra::cutscene
