#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

// The small objects that fly from the table to the counters. Each is copied from a template in the scene, runs its
// own flight and destroys itself at the end.

namespace ottra {
class CanvasGroup;
class Drawable;
class Label;
}  // namespace ottra

namespace ottra::game {

class IStar {
public:
    virtual ~IStar() = default;

    /// A copy of this template under `parent`, at a world position, with a uniform scale.
    virtual Ref<IStar> CloneMe(Transform& parent, Vec2 position, float scale) const = 0;
    /// Flies 0.8 s times `timeScale` and is gone.
    virtual void FlyTo(Vec2 target, float timeScale) = 0;
    /// Flies 1 s along a curve bent towards `center` and is gone.
    virtual void FlyToBezier(Vec2 target, Vec2 center) = 0;
};

class ICoin {
public:
    virtual ~ICoin() = default;

    virtual Ref<ICoin> CloneMe(Transform& parent, Vec2 position, float scale) const = 0;
    virtual void SetCoinCount(int count) = 0;
    /// Rises, fades and is gone.
    virtual void Fly() = 0;
};

class IPearl {
public:
    virtual ~IPearl() = default;

    virtual Ref<IPearl> CloneMe(Transform& parent, Vec2 position, float scale) const = 0;
    /// Fades in and flies along a swerving curve: 1.35 s in all.
    virtual void FlyToBezier(Vec2 target) = 0;
};

class Star final : public Component, public IStar {
public:
    static constexpr float FLY_TIME = 0.8f;     ///< Seconds, before the time scale.
    static constexpr float BEZIER_TIME = 1.0f;  ///< Seconds.

    static void Describe(Schema<Star>& schema);

    Ref<IStar> CloneMe(Transform& parent, Vec2 position, float scale) const override;
    void FlyTo(Vec2 target, float timeScale) override;
    void FlyToBezier(Vec2 target, Vec2 center) override;

private:
    void OnWake() override;
    void OnStart() override;

    Ref<Drawable> _image;
};

class Coin final : public Component, public ICoin {
public:
    static constexpr float RISE = 50;         ///< World units.
    static constexpr float RISE_TIME = 0.5f;  ///< Seconds.
    static constexpr float FADE_TIME = 0.2f;  ///< Seconds.

    static void Describe(Schema<Coin>& schema);

    Ref<ICoin> CloneMe(Transform& parent, Vec2 position, float scale) const override;
    void SetCoinCount(int count) override;
    void Fly() override;

private:
    void OnWake() override;
    Routine Flight();

    Ref<Label> _amount;
    Ref<CanvasGroup> _alphaGroup;
};

class Pearl final : public Component, public IPearl {
public:
    static constexpr float FADE_TIME = 0.15f;  ///< Seconds.
    static constexpr float FLY_TIME = 1.2f;    ///< Seconds.
    static constexpr float SWERVE = 120;       ///< World units.

    static void Describe(Schema<Pearl>& schema);

    Ref<IPearl> CloneMe(Transform& parent, Vec2 position, float scale) const override;
    void FlyToBezier(Vec2 target) override;

private:
    void OnWake() override;
    Routine Flight(Vec2 target);

    Ref<Drawable> _image;
};

/// An icon that waits a quarter of its time, flies the rest and calls back once it is gone.
class FlyIcon final : public Component {
public:
    static void Describe(Schema<FlyIcon>& schema);

    /// Copies this template under `parent`; `time` is in seconds.
    void Create(Transform& parent, Vec2 from, Vec2 to, float time, std::function<void()> clbk) const;

private:
    void Init(Vec2 from, Vec2 to, float time, std::function<void()> clbk);

    CoroutineInterpolator _interp{this};
};

}  // namespace ottra::game
