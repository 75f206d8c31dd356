#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/view/hud/IPearlsPanel.h"

namespace ottra {
class AnimatedCounter;
}

namespace ottra::game {

class IGamePearlManager;

/// The pearls earned in the level. A burst of combo pearls counts up one by one as the pearls land.
class PearlsPanel final : public Component, public IPearlsPanel, public IPearlsPanelCloned {
public:
    static constexpr float PEARL_FLIGHT_TIME = 1.35f;  ///< Seconds from a combo until its first pearl lands.
    static constexpr float BURST_TIME = 0.7f;          ///< Seconds over which a burst's pearls land.

    static void Describe(Schema<PearlsPanel>& schema);

    Vec2 Pos() const override;
    void Disable() override;
    Ref<IPearlsPanelCloned> CloneTo(Transform& parent) override;

private:
    void OnStart() override;
    void OnUpdateState(int delta);
    Routine CountUp(int base, int delta);

    Ref<AnimatedCounter> _counter;
    DIVar<IGamePearlManager> _pearlManager;
};

}  // namespace ottra::game
