#pragma once

#include "base/Lifetime.h"

namespace ottra::game {

/// The scroll hints of a scrolling table: arrows, path and the finish tape.
class IScrollTable : public virtual Lifetime {
public:
    /// Fades arrows and path in or out over `time`; the first call also places the finish tape.
    virtual void UpdateState(bool isShowArrows, float time) = 0;
};

}  // namespace ottra::game
