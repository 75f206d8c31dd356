/*
 * Drives the lessons of a screen from registration to release. OnStart makes them and passes each
 * to TryAddStage, which registers those that are due here; OnFrame polls the registered ones and
 * starts a ProcStage routine for each showing, which waits for the lesson to finish, counts the
 * pass and takes the overlay away. _stages owns the lessons and the other lists hold plain
 * pointers into it, so it is cleared last. A lesson that is no longer due goes through
 * _tutorialsToRemove and leaves _tutorials on the next frame, not while that list is being walked.
 */
#include "tutorial/TutorialMediator.h"

#include <algorithm>

#include "analytics/IAnalyticsTutorialCatcher.h"
#include "engine/schema/Schema.h"
#include "profile/ProfileManager.h"
#include "tutorial/player/TutorialPlayer.h"

namespace ottra::tutorial {

namespace {

bool Contains(const std::vector<ITutorialStage*>& stages, const ITutorialStage* stage) {
    return std::find(stages.begin(), stages.end(), stage) != stages.end();
}

void Erase(std::vector<ITutorialStage*>& stages, const ITutorialStage* stage) {
    stages.erase(std::remove(stages.begin(), stages.end(), stage), stages.end());
}

// Analytics steps count from 1, so the enum value 0 is sent as step 1.
int Step(eTutotrial tutotrial) {
    return static_cast<int>(tutotrial) + 1;
}

}  // namespace

void TutorialMediator::Describe(Schema<TutorialMediator>& schema) {
    schema.Field("enviroment", &TutorialMediator::_enviroment);
    schema.Required("tutorialPlayer", &TutorialMediator::_tutorialPlayerTemplate);
    schema.Required("tutorialContainerTop", &TutorialMediator::_tutorialContainerTop);
    schema.Required("tutorialContainerBottom", &TutorialMediator::_tutorialContainerBottom);
}

TutorialMediator::TutorialMediator() = default;
TutorialMediator::~TutorialMediator() = default;

int TutorialMediator::GetTutorialPassCount(eTutotrial tutotrial) const {
    if (!_profileManager) {
        return 0;
    }
    const profile::IProfileTutorialStage* stage = _profileManager->Profile().Tutorial().GetStage(tutotrial);
    return stage != nullptr ? stage->PassCount() : 0;
}

bool TutorialMediator::ForcedOpenWindowWithoutBoosts(int level) {
    return _boostDeactivateForLevels.contains(level);
}

bool TutorialMediator::IsDisableAutoOpenWindow(int level) {
    // Only registered lessons are asked, and one that names no level cannot match, since an empty
    // optional is unequal to any int.
    return std::any_of(_tutorials.begin(), _tutorials.end(), [level](const ITutorialStage* stage) {
        return stage->GetLevelDisableAutoOpenWindowOnMap() == level;
    });
}

void TutorialMediator::OnStart() {
    _stages = CreateStages();
    for (const auto& stage : _stages) {
        TryAddStage(*stage);
    }
    if (_mapMediator) {
        _mapMediator->PushMapMediatorBehaviourModifier(this);
        _isPushedOnMap = true;
    }
}

void TutorialMediator::TryAddStage(ITutorialStage& stage) {
    // Set first, because the lesson's own condition may ask the mediator for pass counts and would
    // otherwise get the default 0.
    stage.SetMediator(*this);
    const int passCount = GetTutorialPassCount(stage.Tutotrial());
    // Every lesson gives its boost-free level, wherever it shows, so that the map knows those of the game scene.
    if (passCount == 0) {
        if (const std::optional<int> level = stage.GetLevelForcedDisableBoosts()) {
            _boostDeactivateForLevels.insert(*level);
        }
    }
    const std::vector<eTutorialEnviroment> screens = stage.Enviroment();
    if (std::find(screens.begin(), screens.end(), _enviroment) == screens.end()) {
        return;
    }
    // Must precede the next two calls, since both test the stored count.
    stage.SetPassCount(passCount);
    stage.DeactivateDependency();
    if (stage.IsActiveCondition()) {
        stage.Init();
        _initialised.push_back(&stage);
        _tutorials.push_back(&stage);
    }
}

void TutorialMediator::OnFrame() {
    for (ITutorialStage* stage : _tutorialsToRemove) {
        Erase(_tutorials, stage);
        // This calls the lesson's Destroy but frees nothing: a ProcStage still waiting for the
        // player's Hide reads the lesson afterwards.
        DestroyStage(*stage);
    }
    _tutorialsToRemove.clear();

    // Indexes, not iterators: a showing's first step runs inside this loop.
    for (std::size_t i = 0; i < _tutorials.size(); ++i) {
        // ProcShow stands last in the test below because it clears the request as it reads it.
        ITutorialStage* stage = _tutorials[i];
        // A lesson whose last showing is still winding down keeps its new request for a later pass.
        if (stage->IsBusy() || IsActive(*stage) || !stage->ProcShow()) {
            continue;
        }
        // Self-mode lessons hold back only one another; a lesson of the other sort may begin
        // beside one.
        if (stage->IsSelfmodeOnly() && IsTutorialBusy()) {
            continue;
        }
        StartRoutine(ProcStage(stage));
    }
}

bool TutorialMediator::IsTutorialBusy() const {
    return std::any_of(_tutorialsActive.begin(), _tutorialsActive.end(),
                       [](const ITutorialStage* stage) { return stage->IsSelfmodeOnly(); });
}

bool TutorialMediator::IsActive(const ITutorialStage& stage) const {
    return Contains(_tutorialsActive, &stage);
}

Routine TutorialMediator::ProcStage(ITutorialStage* stage) {
    if (stage->IsSavable() && _analytics) {
        _analytics->SendTutorialStepStart(Step(stage->Tutotrial()));
    }
    // Joined before the first wait, so that a self-mode lesson polled later in the same frame
    // already finds this one active.
    _tutorialsActive.push_back(stage);
    Transform& parent = stage->Layer() == eLayer::TOP ? *_tutorialContainerTop : *_tutorialContainerBottom;
    const Ref<TutorialPlayer> player = TutorialPlayer::Create(*_tutorialPlayerTemplate, parent);
    stage->Show(player);
    if (player) {
        co_await player->Show();
    }
    // Show set the busy flag and ToHide clears it. If that happened while the overlay was still
    // appearing, the loop ends at once.
    while (stage->IsBusy()) {
        co_await NextFrame{};
    }

    // Saving comes before the condition is tested because it refreshes the pass count: a
    // single-use lesson that goes from 0 to 1 is no longer due and is queued for removal.
    TrySaveStage(*stage);
    stage->Hide();
    if (!stage->IsActiveCondition()) {
        _tutorialsToRemove.push_back(stage);
    }
    // No wait lies between the save and this line, so OnDestroy, which saves whatever is still
    // active, cannot count the same showing twice. Leaving before the overlay hides also lets the
    // next self-mode lesson begin meanwhile.
    Erase(_tutorialsActive, stage);
    if (player) {
        co_await player->Hide();
    }
    // Tested again, since the player may have gone during the wait for its Hide.
    if (player) {
        player->Destroy();
    }
    // Every registered lesson hears of it, the finished one too, even when it is about to be let go.
    const eTutotrial finished = stage->Tutotrial();
    for (std::size_t i = 0; i < _tutorials.size(); ++i) {
        _tutorials[i]->CompleteAnyStage(finished);
    }
}

void TutorialMediator::TrySaveStage(ITutorialStage& stage) {
    if (!stage.IsSavable()) {
        return;
    }
    IncPassCount(stage.Tutotrial());
    // Read back from the profile, not added up here, so the lesson's count stays as it was when no
    // transaction could be had.
    stage.SetPassCount(GetTutorialPassCount(stage.Tutotrial()));
    if (_analytics) {
        _analytics->SendTutorialStepComplete(Step(stage.Tutotrial()));
    }
}

void TutorialMediator::IncPassCount(eTutotrial tutotrial) {
    if (!_profileManager) {
        return;
    }
    auto transaction = _profileManager->CreateSaveTransaction(true);
    if (!transaction) {
        return;
    }
    if (profile::IProfileTutorialStageWritable* stage = transaction.Tutorial().GetStage(tutotrial)) {
        stage->SetPassCount(stage->PassCount() + 1);
    }
    transaction.Dispose();
}

void TutorialMediator::DestroyStage(ITutorialStage& stage) {
    // Membership allows one Destroy for each Init, however often this is called.
    if (Contains(_initialised, &stage)) {
        Erase(_initialised, &stage);
        stage.Destroy();
    }
}

void TutorialMediator::OnDestroy() {
    for (ITutorialStage* stage : std::vector(_tutorialsActive)) {
        TrySaveStage(*stage);
    }
    _tutorialsActive.clear();
    // A copy is walked because DestroyStage erases from _initialised.
    for (ITutorialStage* stage : std::vector(_initialised)) {
        DestroyStage(*stage);
    }
    if (_isPushedOnMap && _mapMediator) {
        _mapMediator->PopMapMediatorBehaviourModifier(this);
    }
    _isPushedOnMap = false;
    // The lessons go now, and with them whatever input locks a showing one still holds.
    _tutorials.clear();
    _tutorialsToRemove.clear();
    _stages.clear();
}

}  // namespace ottra::tutorial
