#pragma once

#include "base/Event.h"
#include "model/special/Vocabulary.h"

namespace ottra::game {

/// The life of one level in the game scene, from its start sequence to the next scene.
class IGameMediator {
public:
    virtual ~IGameMediator() = default;

    /// The level is loaded and its attempt counted; the first cards are about to be dealt.
    virtual const Event<>& OnLevelStart() const = 0;
    /// The start sequence is over and the player may play.
    virtual const Event<>& OnLevelStartComplete() const = 0;
    /// A won level has hidden its HUD and is about to show its stars.
    virtual const Event<>& OnLevelComplete() const = 0;
    /// A lost level's result has been written.
    virtual const Event<>& OnLevelLose() const = 0;
    /// The HUD is about to be shown.
    virtual const Event<>& OnUIAppear() const = 0;
    /// The HUD is about to be hidden.
    virtual const Event<>& OnUIDisappear() const = 0;
    /// A boost that the player chose before the level is about to be played.
    virtual const Event<model::eBoost>& OnBoostAppear() const = 0;
    /// The result has been written to the profile.
    virtual const Event<int /*score*/, int /*starsCount*/, bool /*isWin*/>& OnLevelFinished() const = 0;
    /// Never raised.
    virtual const Event<>& OnStartedEndingCutScene() const = 0;
    /// The fade to the next scene starts.
    virtual const Event<>& OnStartedLoadingNextScene() const = 0;
    /// The level is being played again, after paying `cost` coins (0 for a free round).
    virtual const Event<int /*cost*/, int /*lvlStartCounter*/, int /*karma*/>& OnLevelRestarted() const = 0;
};

}  // namespace ottra::game
