#pragma once

#include "base/Lifetime.h"
#include "base/Ref.h"
#include "engine/scene/Routine.h"
#include "model/special/Vocabulary.h"

namespace ottra::game {

namespace view {
class ICard;
}
class IDragBody;
class IPlacement;

/// The table's director: turns the model's events into card animations, paces the model while they play and passes
/// taps on view cards to the model.
class ICardController : public virtual Lifetime {
public:
    /// A card of `cardPlace` was tapped.
    virtual void OnClick(Ref<view::ICard> card, model::eCardPlace cardPlace) = 0;
    /// Always none: nothing is dragged on the game table.
    virtual Ref<IDragBody> OnBeginDrag(Ref<view::ICard> card, model::eCardPlace cardPlace) = 0;
    /// Each card place calls this when it starts.
    virtual void AddPlacement(Ref<IPlacement> placement) = 0;
    /// Every card flies off or fades over 2 s; the routine ends 1 s after they set off.
    virtual Routine PlayLevelLose() = 0;
};

}  // namespace ottra::game
