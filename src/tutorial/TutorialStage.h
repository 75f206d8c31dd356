#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Lifetime.h"
#include "core/DI.h"
#include "engine/scene/Routine.h"
#include "profile/managers/IGameProgressManager.h"
#include "tutorial/ITutorialStage.h"

namespace ottra::tutorial {

/// What every lesson shares. A lesson names its id, screens and own condition, subscribes in `OnInit`, builds its
/// overlay in `OnShow`, and asks to be shown with `ToShow` and says its showing is done with `ToHide`.
///
/// A lesson is due while it has never passed (or may be taken again, `IsMultiUse`) and its own condition holds. Its
/// subscriptions should name the lesson as their owner: they then end with it, whatever else outlives it.
class TutorialStage : public ITutorialStage, public Lifetime {
public:
    // The contract, as the mediator calls it.
    bool IsActiveCondition() const final;
    void SetPassCount(int passCount) final { _passCount = passCount; }
    void SetMediator(ITutorialMediatorForStage& mediator) final { _mediator = &mediator; }
    void Init() final { OnInit(); }
    void Destroy() final { OnDestroy(); }
    void Show(Ref<ITutorialPlayer> player) final;
    void Hide() final { OnHide(); }
    void DeactivateDependency() final;
    void CompleteAnyStage(eTutotrial tutotrial) final { OnCompleteAnyStage(tutotrial); }
    bool ProcShow() final;
    bool IsBusy() const final { return _isBusy; }
    std::optional<int> GetLevelForcedDisableBoosts() const final { return LevelForcedDisableBoosts(); }
    std::optional<int> GetLevelDisableAutoOpenWindowOnMap() const final { return LevelDisableAutoOpenWindowOnMap(); }

    // What a lesson may change; the defaults are those of most lessons.
    /// Stays due after it has passed.
    virtual bool IsMultiUse() const { return false; }
    bool IsSavable() const override { return true; }
    eLayer Layer() const override { return eLayer::BOTTOM; }
    bool IsSelfmodeOnly() const override { return true; }
    virtual std::optional<int> LevelForcedDisableBoosts() const { return std::nullopt; }
    virtual std::optional<int> LevelDisableAutoOpenWindowOnMap() const { return std::nullopt; }

protected:
    /// The lesson's own condition; the shared rule is added on top of it.
    virtual bool IsOwnActiveCondition() const = 0;
    virtual void OnInit() = 0;
    virtual void OnDestroy() = 0;
    /// The player stays valid for the showing; keep it as a `Ref`.
    virtual void OnShow(Ref<ITutorialPlayer> player) = 0;
    virtual void OnHide() = 0;
    /// Called only while the lesson has never passed, whatever the screen.
    virtual void OnDeactivateDependency() {}
    virtual void OnCompleteAnyStage(eTutotrial /*tutotrial*/) {}

    int PassCount() const { return _passCount; }
    int ActiveTutorialCount() const;
    eTutorialEnviroment CurrentEnviroment() const;
    int GetTutorialPassCount(eTutotrial tutotrial) const;
    /// The number of the level being played, or about to be; 0, with a warning, when there is none.
    int CurrentLevel() const;
    /// Asks the mediator to show the lesson on its next pass.
    void ToShow() { _toShow = true; }
    /// Declares the showing done; the mediator then counts it and takes the overlay away.
    void ToHide() { _isBusy = false; }

    // Routines for the overlay (`ITutorialPlayer::StartRoutine`), so that they end with the showing.
    /// Holds the input lock `locker` (all but the back key) for `seconds`; it goes at the latest with the routine.
    Routine LockedWait(std::string locker, float seconds);
    /// Waits `delay` seconds, holding `locker` meanwhile when one is given, then ends the showing at the first press
    /// anywhere on the screen.
    Routine TapToClose(float delay, std::optional<std::string> locker = std::nullopt);

private:
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    bool _toShow = false;
    bool _isBusy = false;
    int _passCount = 0;
    ITutorialMediatorForStage* _mediator = nullptr;  ///< Outlives the lesson: the mediator owns its lessons.
};

}  // namespace ottra::tutorial
