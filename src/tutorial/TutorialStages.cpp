#include "tutorial/TutorialMediator.h"
#include "tutorial/stages/level/LevelRuleStages.h"
#include "tutorial/stages/level/TutorialStage_01_Mechanic.h"
#include "tutorial/stages/level/TutorialStage_02_Talon.h"
#include "tutorial/stages/level/TutorialStage_03_Undo.h"
#include "tutorial/stages/level/TutorialStage_09_Combo.h"

namespace ottra::tutorial {

namespace {
template <class Stage>
void Add(std::vector<std::unique_ptr<ITutorialStage>>& stages) {
    stages.push_back(std::make_unique<Stage>());
}
}  // namespace

// One line per lesson, in the order in which they are registered and polled.
std::vector<std::unique_ptr<ITutorialStage>> TutorialMediator::CreateStages() {
    std::vector<std::unique_ptr<ITutorialStage>> stages;
    Add<TutorialStage_01_Mechanic>(stages);
    Add<TutorialStage_02_Talon>(stages);
    Add<TutorialStage_03_Undo>(stages);
    Add<TutorialStage_09_Combo>(stages);
    Add<TutorialStage_10_Joker>(stages);
    Add<TutorialStage_11_JokerInPile>(stages);
    Add<TutorialStage_12_GoldenCards>(stages);
    Add<TutorialStage_15_ScrollTable>(stages);
    return stages;
}

}  // namespace ottra::tutorial
