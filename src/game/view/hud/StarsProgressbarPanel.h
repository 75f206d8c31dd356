#pragma once

#include <vector>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra::game {

class IGameAwardVisualManager;
class StarsProgressbar;

/// The level's three star bars, filled one after the other as the score grows.
class StarsProgressbarPanel final : public Component {
public:
    static constexpr float RISE_SECONDS_PER_STAR = 1.0f;
    static constexpr float FALL_SECONDS_PER_STAR = 0.25f;

    static void Describe(Schema<StarsProgressbarPanel>& schema);

private:
    void OnStart() override;
    void OnProgressChanged(float progress);
    /// Progress 0 to 3: bar i shows the part between i and i + 1.
    void Show(float progress);

    std::vector<Ref<StarsProgressbar>> _progressbars;
    DIVar<IGameAwardVisualManager> _visualManager;
    float _lastProgressValue = 0;
    CoroutineInterpolator _interp{this};
};

}  // namespace ottra::game
