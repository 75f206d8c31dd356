#pragma once

#include "engine/scene/Component.h"

namespace ottra {

/// Cuts off whatever its object and all below it draw outside the upright box around the object's rectangle.
class RectMask final : public Component {
public:
    static void Describe(Schema<RectMask>& /*schema*/) {}

private:
    void OnGather(DrawOrder& order) override;
};

}  // namespace ottra
