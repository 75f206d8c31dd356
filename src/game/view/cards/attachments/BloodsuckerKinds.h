#pragma once

#include "core/DI.h"
#include "game/view/cards/attachments/BloodsuckerView.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class Label;
class SpriteRenderer;
}  // namespace ottra

namespace ottra::game {
class IModelLocker;
}

namespace ottra::game::view {

/// A bomb with the turns left on it and a glow that pulses. At zero it swells, shows a skull and bursts.
class BloodsuckerBomb final : public BloodsuckerView, public IBloodsuckerBomb {
public:
    /// The model lock held while it swells.
    static constexpr const char* LOCKER = "BOMB";
    static constexpr float POP_TIME = 0.3f;    ///< Seconds of a number's or the bomb's own pop.
    static constexpr float SWELL_TIME = 1.8f;  ///< Seconds.
    static constexpr float SWELL_SCALE = 3;
    static constexpr float BURST_TIME = 0.3f;  ///< Seconds to vanish after the burst.

    static void Describe(Schema<BloodsuckerBomb>& schema);

    model::eBloodsucker Type() const override { return model::eBloodsucker::BOMB; }
    void SetStepsCount(int steps, float time) override;
    void PlayBlow(float time, std::function<void()> clbkExplosion) override;

private:
    void OnUpdateSortOrder(int sortOrder) override;
    void OnCreateMe() override;
    void OnDestroyMe(float time) override;
    void OnFrame() override;
    void OnDestroy() override;
    void Scale(float from, float to, float time, eInterpolation curve, std::function<void()> onComplete = {});

    Ref<Label> _text;
    Ref<SpriteRenderer> _icon;
    Ref<SpriteRenderer> _light;
    Ref<SpriteRenderer> _scullIcon;
    CoroutineInterpolator _textInterp{this};
    CoroutineInterpolator _scaleInterp{this};
    CoroutineInterpolator _blowScaleInterp{this};
    DIVar<IModelLocker> _modelLocker;
    bool _isHoldingModel = false;
};

/// A ball of wool that a cat wants, with its shadow.
class BloodsuckerCatClew final : public BloodsuckerView, public IBloodsuckerCatClew {
public:
    static void Describe(Schema<BloodsuckerCatClew>& schema);

    model::eBloodsucker Type() const override { return model::eBloodsucker::CAT_CLEW; }
    void SetPos(Vec2 pos) override;
    void StartFly() override;

private:
    void OnUpdateSortOrder(int sortOrder) override;

    Ref<SpriteRenderer> _sprite;
    Ref<SpriteRenderer> _shadow;
};

/// Leaves over the whole card.
class BloodsuckerLeaves final : public BloodsuckerView, public IBloodsuckerLeaves {
public:
    static constexpr float APPEAR_TIME = 0.3f;  ///< Seconds.

    static void Describe(Schema<BloodsuckerLeaves>& schema);

    model::eBloodsucker Type() const override { return model::eBloodsucker::LEAVES; }
    void PlayCreation() override;

private:
    void OnUpdateSortOrder(int sortOrder) override;
    bool IsUsePositionMarker() const override { return false; }

    Ref<SpriteRenderer> _sprite;
    CoroutineInterpolator _interp{this};
};

}  // namespace ottra::game::view
