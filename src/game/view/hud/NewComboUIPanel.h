#pragma once

#include <vector>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/view/hud/IComboUIPanel.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class Label;
}

namespace ottra::conf {
class Conf;
}

namespace ottra::game {

class IGameComboManager;
class IGamePearlManager;

/// The combo row: a lamp for each card of the run so far, and an "x" count that pops when the combo starts and
/// pulses with every change.
class NewComboUIPanel final : public Component, public IComboUIPanel {
public:
    static constexpr float APPEAR_SCALE = 2.5f;
    static constexpr float APPEAR_TIME = 0.6f;  ///< Seconds.
    static constexpr float PULSE_SCALE = 1.75f;
    static constexpr float PULSE_TIME = 0.12f;  ///< Seconds each way.
    static constexpr float FADE_TIME = 0.5f;    ///< Seconds of a full fade.

    static void Describe(Schema<NewComboUIPanel>& schema);

    Vec2 Pos() const override;
    /// The count as the label writes it, with a smaller "x" in front.
    static std::string ComboText(int combo);

private:
    void OnStart() override;
    void OnComboUpdate();
    void FadeText(float alpha);
    void SetScale(float scale);

    std::vector<Ref<Transform>> _lamps;
    Ref<Label> _text;
    Ref<Transform> _pearl;
    DIVar<conf::Conf> _config;
    DIVar<IGameComboManager> _gameComboManager;
    DIVar<IGamePearlManager> _pearlManager;
    CoroutineInterpolator _colorInterp{this};
    CoroutineInterpolator _scaleInterp{this};
    int _lastComboValue = 0;
};

}  // namespace ottra::game
