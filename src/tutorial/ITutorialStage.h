#pragma once

#include <optional>
#include <vector>

#include "base/EnumNames.h"
#include "base/Ref.h"
#include "profile/Tutotrial.h"

namespace ottra::tutorial {

using profile::eTutotrial;

class ITutorialPlayer;
class ITutorialMediatorForStage;

/// The screens that carry a tutorial mediator.
enum class eTutorialEnviroment { LEVEL, MAP, MUSEUM, MAIN };

constexpr auto EnumNames(eTutorialEnviroment) {
    return NamesInOrder<eTutorialEnviroment>("LEVEL", "MAP", "MUSEUM", "MAIN");
}

/// Where a lesson's overlay goes: BOTTOM under the popups, TOP over them.
enum class eLayer { BOTTOM, TOP };

constexpr auto EnumNames(eLayer) {
    return NamesInOrder<eLayer>("BOTTOM", "TOP");
}

/// One lesson as its screen's mediator drives it: made when the screen starts, registered when it belongs to that
/// screen and is still due, polled each frame for a show request, shown through an overlay, and counted in the
/// profile when a showing ends. Derive lessons from `TutorialStage`, which holds the rules every lesson shares.
class ITutorialStage {
public:
    virtual ~ITutorialStage() = default;

    virtual eTutotrial Tutotrial() const = 0;
    /// The screens it belongs to.
    virtual std::vector<eTutorialEnviroment> Enviroment() const = 0;
    /// Whether it is still due on this screen: the shared rule and the lesson's own condition.
    virtual bool IsActiveCondition() const = 0;
    virtual eLayer Layer() const = 0;
    /// Such a lesson never shows while another such lesson shows.
    virtual bool IsSelfmodeOnly() const = 0;
    /// The count the mediator read from the profile.
    virtual void SetPassCount(int passCount) = 0;
    virtual void SetMediator(ITutorialMediatorForStage& mediator) = 0;
    /// Subscribes to what the lesson watches. Called once, when it is registered.
    virtual void Init() = 0;
    /// Lets go of everything `Init` took. Called once for every lesson that had `Init`.
    virtual void Destroy() = 0;
    /// Builds the overlay of a showing; the lesson is busy from here until it says it is done.
    virtual void Show(Ref<ITutorialPlayer> player) = 0;
    /// The showing is over: let go of the overlay.
    virtual void Hide() = 0;
    /// Holds back features of the screen until the lesson has passed once.
    virtual void DeactivateDependency() = 0;
    /// A showing of the lesson with that id has ended.
    virtual void CompleteAnyStage(eTutotrial tutotrial) = 0;
    /// Takes the pending show request: true once per request.
    virtual bool ProcShow() = 0;
    /// A showing runs that the lesson has not yet declared done.
    virtual bool IsBusy() const = 0;
    /// Whether an ended showing counts as a pass.
    virtual bool IsSavable() const = 0;
    /// A level whose start popup must be offered without boosts while the lesson has not passed.
    virtual std::optional<int> GetLevelForcedDisableBoosts() const = 0;
    /// A level whose start popup the map must not open by itself.
    virtual std::optional<int> GetLevelDisableAutoOpenWindowOnMap() const = 0;
};

/// What a lesson may ask of its screen's mediator.
class ITutorialMediatorForStage {
public:
    virtual ~ITutorialMediatorForStage() = default;

    /// How many lessons show now.
    virtual int ActiveTutorialCount() const = 0;
    /// Read from the profile at the time of the call.
    virtual int GetTutorialPassCount(eTutotrial tutotrial) const = 0;
    virtual eTutorialEnviroment CurrentEnviroment() const = 0;
};

/// The screen's mediator, as the rest of the game may see it.
class ITutorialMediator {
public:
    virtual ~ITutorialMediator() = default;
};

}  // namespace ottra::tutorial
