#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Lifetime.h"
#include "base/Ref.h"
#include "engine/Math.h"
#include "game/view/places/sCardPosComplex.h"
#include "model/special/Vocabulary.h"
#include "ui/motion/Interpolations.h"

namespace ottra::game {

namespace view {
class ICard;
}

/// Holds view cards above the table for one animation, then gives them back. Never reused.
class ICardContainer : public virtual Lifetime {
public:
    using Callback = std::function<void()>;

    virtual const std::vector<Ref<view::ICard>>& Cards() const = 0;
    /// Takes the cards under itself on the top layer, the first at the kind's lowest draw order and each next 10 above.
    /// With `isInheritTranform` the container first takes the first card's pose, so no card moves.
    virtual void Init(std::vector<Ref<view::ICard>> cards, bool isInheritTranform) = 0;
    virtual void Init(Ref<view::ICard> card, bool isInheritTranform) = 0;
    /// Destroys the container and gives back, detached and on the default layer, the cards that are still under it;
    /// a card destroyed or taken over meanwhile is left alone and not given back.
    virtual std::vector<Ref<view::ICard>> Destroy() = 0;
    /// Seconds; `clbk` never runs if the container goes first.
    virtual void Wait(float time, Callback clbk) = 0;
    /// World position.
    virtual Vec2 Pos() const = 0;
    virtual void SetPos(Vec2 pos) = 0;
};

/// Moves its cards as one.
class ICardContainerMove : public virtual ICardContainer {
public:
    /// Each part present in `pos` moves over `time`; `clbk` follows `time` in any case.
    virtual void MoveTo(sCardPosComplex pos, float time, Callback clbk,
                        eInterpolation interpolation = INTERPOLATE_TYPE_LINEAR) = 0;
};

/// Holds its cards still.
class ICardContainerWait : public virtual ICardContainer {};

/// Holds a card that turns into talon cards while it hands them out.
class ICardContainerAddToTalon : public virtual ICardContainer {
public:
    /// To the table's centre, linear.
    virtual void PlayToCentre(float time, Callback clbk) = 0;
    /// Swells and shrinks back over `time`, counting its card down once at the top of the swell.
    virtual void PlayPulse(float time, Callback clbk) = 0;
};

/// Cards cut away by the cut boost.
class ICardContainerBoostCut : public virtual ICardContainer {
public:
    /// Jump, to the centre in 0.5 s, slice, and call back 0.5 s later.
    virtual void PlayCut(Callback clbk) = 0;
};

/// A used-pile card spent on leaves.
class ICardContainerDestroyLeaves : public virtual ICardContainer {
public:
    /// The card jumps and flies onto `pos` in 0.5 s.
    virtual void PlayToCard(Vec2 pos, Callback clbk) = 0;
    /// The card jumps away to one side of the table in 1 s.
    virtual void PlayFromField(Callback clbk) = 0;
};

/// A dove and a letter coming together.
class ICardContainerDoveAndLetterMix : public virtual ICardContainer {
public:
    /// The second card flies onto the first in 0.86 s.
    virtual void PlayMix(Callback clbk) = 0;
    /// Both vanish in 0.3 s.
    virtual void PlayDisappear(Callback clbk) = 0;
};

/// Follows the pointer; tells when it is let go.
class ICardContainerDrag : public virtual ICardContainer {
public:
    virtual const Event<>& OnDragEnded() const = 0;
};

/// Brings its cards in from one point.
class ICardContainerMoveCreation : public virtual ICardContainer {
public:
    /// Each card slides from `pos` to where it stood when the move began.
    virtual void MoveFrom(Vec2 pos, float time, Callback clbk) = 0;
};

/// Lifts its cards out to show a move and puts them back.
class ICardContainerMoveHint : public virtual ICardContainer {
public:
    virtual void MoveTo(Vec2 pos, float time, Callback clbk) = 0;
    /// Back to where the container stood when it took its cards.
    virtual void MoveToSource(float time, Callback clbk) = 0;
};

/// Gathers, turns and spreads its cards again to shuffle them.
class ICardContainerShaffle : public virtual ICardContainer {
public:
    /// The face-up cards, the k-th (from 0) to `pos` + `offset` x k.
    virtual void MoveOpenDown(Vec2 pos, Vec2 offset, float time) = 0;
    /// Every card turns face down on its way from the container's position to `pos`.
    virtual void CloseTo(Vec2 pos, float time) = 0;
    /// The face-down cards to `pos`.
    virtual void MoveCloseToPoint(Vec2 pos, float time) = 0;
    /// The face-down cards back to where they stood when the container took them.
    virtual void MoveCloseToSource(float time) = 0;
    /// The face-up cards back to where they stood.
    virtual void MoveOpenToSource(float time) = 0;
    /// Every card turns face up on its way back to where it stood.
    virtual void OpenToSource(float time) = 0;
    /// Takes no action: the faces are refreshed by the cards themselves.
    virtual void UpdateToCardSuit(const std::vector<std::pair<model::eSuit, model::eCardFace>>& topUpdateCards) = 0;
};

}  // namespace ottra::game
