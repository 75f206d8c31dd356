#pragma once

#include <vector>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/view/hud/ILadderIndicator.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class Label;
class SpriteRenderer;
}  // namespace ottra

namespace ottra::game {

class IField;

/// On the table: the ladders left, with bobbing arrows, or a finish tape once none is left.
class LadderIndicator final : public Component, public ILadderIndicator {
public:
    static constexpr float FADE_TIME = 0.25f;  ///< Seconds.

    static void Describe(Schema<LadderIndicator>& schema);

    sCardPosComplex PosComplex() const override;
    float Show() override;
    float Hide() override;
    void SetLaddersCount(int count) override;
    void PlayTake() override;

    float Alpha() const;
    /// Tints every part of the indicator white at that alpha.
    void SetAlpha(float alpha);

private:
    static constexpr float TAKE_SCALE = 1.25f;
    static constexpr float TAKE_GROW_TIME = 0.1f;
    static constexpr float TAKE_SHRINK_TIME = 0.25f;
    static constexpr float ARROW_BOB = 10;       ///< World units.
    static constexpr float ARROW_BOB_SPEED = 4;  ///< Radians a second.

    void OnWake() override;
    void OnFrame() override;
    void FadeTo(float alpha);

    std::vector<Ref<SpriteRenderer>> _arrows;
    Ref<SpriteRenderer> _finishTape;
    Ref<SpriteRenderer> _ladderIcon;
    Ref<Label> _text;
    DIVar<IField> _field;
    bool _isAnimatedArrows = false;
    CoroutineInterpolator _interpFade{this};
    CoroutineInterpolator _interpTake{this};
};

}  // namespace ottra::game
