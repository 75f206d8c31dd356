/*
 * Keeps the state behind a lesson's showing: the request, the busy flag and the pass count. ToShow
 * raises a request that ProcShow hands to the mediator once, and Show then keeps the lesson busy
 * until ToHide. Questions go on to the mediator, or get a default while none is set.
 */
#include "tutorial/TutorialStage.h"

#include "base/Assert.h"
#include "engine/input/Input.h"
#include "tutorial/TutorialInputLock.h"

namespace ottra::tutorial {

bool TutorialStage::IsActiveCondition() const {
    return (_passCount < 1 || IsMultiUse()) && IsOwnActiveCondition();
}

void TutorialStage::Show(Ref<ITutorialPlayer> player) {
    // Set before OnShow, so that a ToHide called from inside it is not overwritten.
    _isBusy = true;
    OnShow(std::move(player));
}

void TutorialStage::DeactivateDependency() {
    if (_passCount < 1) {
        OnDeactivateDependency();
    }
}

bool TutorialStage::ProcShow() {
    const bool isRequested = _toShow;
    _toShow = false;
    return isRequested;
}

int TutorialStage::ActiveTutorialCount() const {
    return _mediator != nullptr ? _mediator->ActiveTutorialCount() : 0;
}

eTutorialEnviroment TutorialStage::CurrentEnviroment() const {
    return _mediator != nullptr ? _mediator->CurrentEnviroment() : eTutorialEnviroment::LEVEL;
}

int TutorialStage::GetTutorialPassCount(eTutotrial tutotrial) const {
    return _mediator != nullptr ? _mediator->GetTutorialPassCount(tutotrial) : 0;
}

int TutorialStage::CurrentLevel() const {
    if (!Assert::Check(static_cast<bool>(_gameProgressManager), "lvl == null")) {
        return 0;
    }
    return _gameProgressManager->CurrentLevel().LevelId();
}

Routine TutorialStage::LockedWait(std::string locker, float seconds) {
    const TutorialInputLock lock(std::move(locker));
    co_await Seconds{seconds};
}

Routine TutorialStage::TapToClose(float delay, std::optional<std::string> locker) {
    {
        // The block's end releases the lock before presses are looked for: with a delay of 2, a
        // press during those two seconds closes nothing.
        TutorialInputLock lock;
        if (locker) {
            lock = TutorialInputLock(std::move(*locker));
        }
        co_await Seconds{delay};
    }
    // Has no exit of its own; it runs until the routine is stopped.
    while (true) {
        if (Input::WasMousePressed()) {
            ToHide();
        }
        co_await NextFrame{};
    }
}

}  // namespace ottra::tutorial
