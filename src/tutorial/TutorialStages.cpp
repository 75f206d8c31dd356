/*
 * Builds the full set of lessons that the mediator owns. CreateStages makes one object of each
 * class through Add, and OnStart then offers them to TryAddStage in the same order, where most of
 * their setup and the choice by screen take place.
 */
#include "tutorial/TutorialMediator.h"
#include "tutorial/stages/boosts/BoostStages.h"
#include "tutorial/stages/cards/CardStages.h"
#include "tutorial/stages/level/LevelRuleStages.h"
#include "tutorial/stages/level/TutorialStage_01_Mechanic.h"
#include "tutorial/stages/level/TutorialStage_02_Talon.h"
#include "tutorial/stages/level/TutorialStage_03_Undo.h"
#include "tutorial/stages/level/TutorialStage_09_Combo.h"
#include "tutorial/stages/map/MapStages.h"

namespace ottra::tutorial {

namespace {
// Stage must derive from ITutorialStage and need no constructor arguments; its mediator and pass
// count come later, from TryAddStage.
template <class Stage>
void Add(std::vector<std::unique_ptr<ITutorialStage>>& stages) {
    stages.push_back(std::make_unique<Stage>());
}
}  // namespace

// One line per lesson, in the order in which they are registered and polled.
std::vector<std::unique_ptr<ITutorialStage>> TutorialMediator::CreateStages() {
    // Order settles ties: when two self-mode lessons ask in the same frame and none is showing,
    // the earlier one starts and the later finds the mediator busy.
    std::vector<std::unique_ptr<ITutorialStage>> stages;
    Add<TutorialStage_01_Mechanic>(stages);
    Add<TutorialStage_02_Talon>(stages);
    Add<TutorialStage_03_Undo>(stages);
    Add<TutorialStage_06_VisitorBonus>(stages);
    Add<TutorialStage_08_StartLevelMap>(stages);
    Add<TutorialStage_09_Combo>(stages);
    Add<TutorialStage_10_Joker>(stages);
    Add<TutorialStage_11_JokerInPile>(stages);
    Add<TutorialStage_12_GoldenCards>(stages);
    Add<TutorialStage_13_BoostScissors>(stages);
    Add<TutorialStage_14_BoostFan>(stages);
    Add<TutorialStage_14_BoostFanLevelInternal>(stages);
    Add<TutorialStage_15_ScrollTable>(stages);
    Add<TutorialStage_16_Boost3JokerCards>(stages);
    Add<TutorialStage_17_ChangeNominal>(stages);
    Add<TutorialStage_18_Lock>(stages);
    Add<TutorialStage_19_Bomb>(stages);
    Add<TutorialStage_20_DoubleNominal>(stages);
    Add<TutorialStage_21_Ladder>(stages);
    Add<TutorialStage_22_Cat>(stages);
    Add<TutorialStage_23_Building>(stages);
    Add<TutorialStage_24_Leaves>(stages);
    Add<TutorialStage_25_Dove>(stages);
    return stages;
}

}  // namespace ottra::tutorial
