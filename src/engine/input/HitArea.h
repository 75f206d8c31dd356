#pragma once

#include "engine/draw/Drawable.h"

namespace ottra {

/// An invisible rectangle that takes pointer events, and so shields what lies behind it.
class HitArea final : public Graphic {
public:
    Vec2 PreferredSize() const override { return {}; }

private:
    void Draw(Painter& /*painter*/) override {}
};

}  // namespace ottra
