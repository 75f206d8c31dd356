#include "tutorial/TutorialMediator.h"
#include "tutorial/stages/boosts/BoostStages.h"
#include "tutorial/stages/cards/CardStages.h"
#include "tutorial/stages/map/MapStages.h"

namespace ottra::tutorial {

std::vector<std::unique_ptr<ITutorialStage>> TutorialMediator::CreateStages() {
    std::vector<std::unique_ptr<ITutorialStage>> stages;
    stages.push_back(std::make_unique<TutorialStage_06_VisitorBonus>());
    stages.push_back(std::make_unique<TutorialStage_08_StartLevelMap>());
    stages.push_back(std::make_unique<TutorialStage_13_BoostScissors>());
    stages.push_back(std::make_unique<TutorialStage_14_BoostFan>());
    stages.push_back(std::make_unique<TutorialStage_14_BoostFanLevelInternal>());
    stages.push_back(std::make_unique<TutorialStage_16_Boost3JokerCards>());
    stages.push_back(std::make_unique<TutorialStage_17_ChangeNominal>());
    stages.push_back(std::make_unique<TutorialStage_18_Lock>());
    stages.push_back(std::make_unique<TutorialStage_19_Bomb>());
    stages.push_back(std::make_unique<TutorialStage_20_DoubleNominal>());
    stages.push_back(std::make_unique<TutorialStage_21_Ladder>());
    stages.push_back(std::make_unique<TutorialStage_22_Cat>());
    stages.push_back(std::make_unique<TutorialStage_23_Building>());
    stages.push_back(std::make_unique<TutorialStage_24_Leaves>());
    stages.push_back(std::make_unique<TutorialStage_25_Dove>());
    return stages;
}

}  // namespace ottra::tutorial
