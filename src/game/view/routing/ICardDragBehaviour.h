#pragma once

#include "base/Lifetime.h"
#include "base/Ref.h"

namespace ottra::game {

namespace view {
class ICard;
}
class IDragBody;

/// What a view card tells the card place that holds it. A card calls these only while it can be tapped.
class ICardDragBehaviour : public virtual Lifetime {
public:
    virtual void OnClick(Ref<view::ICard> card) = 0;
    /// The body to drag, or none.
    virtual Ref<IDragBody> OnBeginDrag(Ref<view::ICard> card) = 0;
};

}  // namespace ottra::game
