#pragma once

#include "engine/scene/Component.h"

namespace ottra::tutorial {

/// Keeps a hint's box inside the screen: a hint placed at a card near the edge slides inwards, as little as it must,
/// and keeps its layout's offset from the card wherever there is room.
class HintOnScreen final : public Component {
public:
    static void Describe(Schema<HintOnScreen>& schema);

private:
    void OnWake() override;
    void OnLateFrame() override;

    float _margin = 24;  ///< Units of the box's own layer kept clear at the screen's edges.
    Vec2 _home;          ///< The layout's local position.
};

}  // namespace ottra::tutorial
