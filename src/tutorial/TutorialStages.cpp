#include "tutorial/TutorialMediator.h"

namespace ottra::tutorial {

std::vector<std::unique_ptr<ITutorialStage>> TutorialMediator::CreateStages() {
    std::vector<std::unique_ptr<ITutorialStage>> stages;
    return stages;
}

}  // namespace ottra::tutorial
