#pragma once

#include <functional>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class SpriteRenderer;
}

namespace ottra::game::view {

class ICloud : public virtual Lifetime {
public:
    virtual ~ICloud() = default;

    /// Fades in from nothing over `time` seconds.
    virtual void PlayCreation(float time) = 0;
    /// Fades out and is gone.
    virtual void Destroy(float time) = 0;
    virtual void SetSortingOrder(int sortingOrder) = 0;
};

/// One cloud over a locked area. It drifts in a small loop around the place it was put, each on its own phase.
class Cloud final : public Component, public ICloud {
public:
    static constexpr float DRIFT_RADIUS = 30;  ///< Units.
    static constexpr float DRIFT_PERIOD = 30;  ///< Seconds of game time per radian of the loop's phase.
    static constexpr float MIN_DEPTH = -30;
    static constexpr float MAX_DEPTH = 1;

    static void Describe(Schema<Cloud>& schema);

    /// Called on a template: a copy under `parent` at `localPos`.
    Ref<ICloud> Create(Transform& parent, Vec2 localPos) const;

    void PlayCreation(float time) override;
    void Destroy(float time) override;
    void SetSortingOrder(int sortingOrder) override;

private:
    void Init(Vec2 localPos);
    void OnLateFrame() override;
    void FadeTo(float alpha, float time, std::function<void()> callback = {});

    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<SpritePtr> _sprites;
    Vec2 _sourcePosition;
    CoroutineInterpolator _interp{this};
    float _offset = 0;  ///< Radians.
    bool _isInit = false;
};

}  // namespace ottra::game::view
