#pragma once

#include <optional>

#include "base/Lifetime.h"
#include "engine/Math.h"

namespace ottra::game {

/// What the HUD reads of the reserve of taken golden and wild cards.
class IGolden : public virtual Lifetime {
public:
    /// World position of the top card; none when the reserve is empty.
    virtual std::optional<Vec2> GetTopCardPosition() const = 0;
};

}  // namespace ottra::game
