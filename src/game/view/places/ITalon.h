#pragma once

#include <functional>
#include <optional>

#include "base/Lifetime.h"
#include "engine/Math.h"

namespace ottra::game {

/// What the HUD and the award visuals read of the draw pile.
class ITalon : public virtual Lifetime {
public:
    /// World position of the top card; none when the talon is empty.
    virtual std::optional<Vec2> GetTopCardPosition() const = 0;
    virtual Vec2 GetPosition() const = 0;
    /// The cards' scale, 0.774.
    virtual float GetScale() const = 0;
    /// Lifts and fades the cards one by one from the top, 0.5 s apart (times `timeScale()` when given, asked anew for
    /// each card). `onRemoved` hears each card's position as it goes, `onEnd` follows the last pause. The cards stay
    /// in the talon's list.
    virtual void AnimateCards(std::function<void(Vec2)> onRemoved, std::function<void()> onEnd,
                              std::function<float()> timeScale) = 0;
};

}  // namespace ottra::game
