#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class Label;
}

namespace ottra::game {

class IGameAwardVisualManager;
class IViewModelWrapper;

class ITalonCounter {
public:
    virtual ~ITalonCounter() = default;

    /// Kept for callers that switch HUD parts off; the counter stays.
    virtual void Disable() = 0;
};

/// The number of cards left in the talon, on a tab that drops out of sight once the talon is empty. After a win it
/// counts down with the cards that fly off to pay, although the model keeps them.
class TalonCounter final : public Component, public ITalonCounter {
public:
    static constexpr float FADE_TIME = 0.3f;        ///< Seconds.
    static constexpr Vec2 HIDE_OFFSET = {0, -360};  ///< Local position of the hidden tab.

    static void Describe(Schema<TalonCounter>& schema);

    void Disable() override {}

private:
    void OnWake() override;
    void OnStart() override;
    void OnLateFrame() override;
    void Show(int talonCardCount);

    Ref<Label> _text;
    Ref<Transform> _panel;
    Ref<Transform> _markerPos;
    DIVar<IViewModelWrapper> _modelWrapper;
    DIVar<IGameAwardVisualManager> _visualManager;
    int _count = 0;
    CoroutineInterpolator _interp{this};
};

}  // namespace ottra::game
