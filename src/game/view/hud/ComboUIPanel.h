#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/view/hud/IComboUIPanel.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class Label;
}

namespace ottra::game {

class IGameComboManager;

/// A panel that slides in with the running combo's count while a combo is active.
class ComboUIPanel final : public Component, public IComboUIPanel {
public:
    static constexpr float OPEN_TIME = 0.33f;   ///< Seconds.
    static constexpr float CLOSE_DELAY = 1.0f;  ///< Seconds that a closed combo stays on show.
    static constexpr const char* TT_LEVEL_COMBO = "LEVEL_COMBO";

    static void Describe(Schema<ComboUIPanel>& schema);

    Vec2 Pos() const override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnComboUpdate(bool isEndCombo);
    void Play(bool isOpen, float delay, float time);

    Ref<Transform> _closeMarker;
    Ref<Transform> _panel;
    Ref<Label> _text;
    DIVar<IGameComboManager> _gameComboManager;
    Vec2 _panelOpenPos;
    CoroutineInterpolator _interp{this};
    bool isPanelOpen = true;
};

}  // namespace ottra::game
