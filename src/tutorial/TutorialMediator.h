#pragma once

#include <memory>
#include <set>
#include <vector>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "map/IMapMediator.h"
#include "tutorial/ITutorialStage.h"

namespace ottra::analytics {
class IAnalyticsTutorialCatcher;
}

namespace ottra::profile {
class ProfileManager;
}

namespace ottra::tutorial {

class TutorialPlayer;

/// Runs the lessons of one screen. When the screen starts it makes every lesson, keeps those that belong here and are
/// due, and then each frame shows the ones that ask for it, one self-mode lesson at a time, each in an overlay of its
/// own under the top or the bottom container. A finished showing is counted in the profile.
///
/// It owns its lessons for its whole life; a lesson that is no longer due is let go at the start of the next frame.
/// When the screen ends, a lesson still showing counts as passed.
class TutorialMediator final : public Component,
                               public ITutorialMediator,
                               public ITutorialMediatorForStage,
                               public map::IMapMediatorBehaviourModifier {
public:
    static void Describe(Schema<TutorialMediator>& schema);

    TutorialMediator();
    ~TutorialMediator() override;

    int ActiveTutorialCount() const override { return static_cast<int>(_tutorialsActive.size()); }
    int GetTutorialPassCount(eTutotrial tutotrial) const override;
    eTutorialEnviroment CurrentEnviroment() const override { return _enviroment; }

    bool ForcedOpenWindowWithoutBoosts(int level) override;
    bool IsDisableAutoOpenWindow(int level) override;

    /// The lessons registered on this screen, in the order they were made.
    const std::vector<ITutorialStage*>& Tutorials() const { return _tutorials; }
    /// Those that show now, in the order they began.
    const std::vector<ITutorialStage*>& TutorialsActive() const { return _tutorialsActive; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Every lesson of the game, in a fixed order.
    static std::vector<std::unique_ptr<ITutorialStage>> CreateStages();
    void TryAddStage(ITutorialStage& stage);
    bool IsTutorialBusy() const;
    bool IsActive(const ITutorialStage& stage) const;
    Routine ProcStage(ITutorialStage* stage);
    void TrySaveStage(ITutorialStage& stage);
    void IncPassCount(eTutotrial tutotrial);
    void DestroyStage(ITutorialStage& stage);

    eTutorialEnviroment _enviroment = eTutorialEnviroment::LEVEL;
    Ref<TutorialPlayer> _tutorialPlayerTemplate;
    Ref<Transform> _tutorialContainerTop;
    Ref<Transform> _tutorialContainerBottom;

    DIVar<profile::ProfileManager> _profileManager;
    DIVar<analytics::IAnalyticsTutorialCatcher> _analytics;
    DIVar<map::IMapMediator> _mapMediator;

    std::vector<std::unique_ptr<ITutorialStage>> _stages;  ///< All that were made, registered or not.
    std::vector<ITutorialStage*> _tutorials;
    std::vector<ITutorialStage*> _tutorialsToRemove;
    std::vector<ITutorialStage*> _tutorialsActive;
    std::vector<ITutorialStage*> _initialised;  ///< Those that had `Init` and still wait for `Destroy`.
    std::set<int> _boostDeactivateForLevels;
    bool _isPushedOnMap = false;
};

}  // namespace ottra::tutorial
