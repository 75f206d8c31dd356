#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "model/special/Vocabulary.h"
#include "ui/motion/CoroutineInterpolator.h"

// One-shot effects of the table. Each template lives in the scene; its Create makes a copy under the template's
// container, which plays once and destroys itself.

namespace ottra {
class ClipPlayer;
class Drawable;
class ParticleEmitter;
}  // namespace ottra

namespace ottra::game::fx {

using Callback = std::function<void()>;

/// What every template has: the node under which its copies are made.
class FxTemplate : public Component {
public:
    static void Describe(Schema<FxTemplate>& schema);

protected:
    void OnWake() override;
    /// A switched-on copy of the whole template under the container, with its world x and y at `position`.
    template <class T>
    Ref<T> MakeCopy(const T& original, std::optional<Vec2> position) const;
    /// Lifts every particle emitter of this object and below it by `orderInLayer`.
    void RaiseParticleOrders(int orderInLayer) const;

    Ref<Transform> _container;
};

/// Particles of one suit.
class CardBaseFx final : public FxTemplate {
public:
    static constexpr float LIFE_TIME = 2;  ///< Seconds.

    static void Describe(Schema<CardBaseFx>& schema);

    void Create(Vec2 position, model::eSuit suit, int orderInLayer) const;
    /// Seconds that the suit's particles last; 0, with a warning, for no suit.
    float GetTime(model::eSuit suit) const;

private:
    void OnWake() override;
    void Init(model::eSuit suit, int orderInLayer);
    Ref<ParticleEmitter> ParticlesOf(model::eSuit suit) const;

    Ref<ParticleEmitter> _heartParticles;
    Ref<ParticleEmitter> _diamondParticles;
    Ref<ParticleEmitter> _cloverParticles;
    Ref<ParticleEmitter> _pikeParticles;
};

/// Plays for five seconds, then calls back and goes.
class TimedFx : public FxTemplate {
public:
    static constexpr float LIFE_TIME = 5;  ///< Seconds.

    void Create(Vec2 position, Callback callback) const;

private:
    void Init(Callback callback);

    CoroutineInterpolator _interp{this};
};

class ComboCardsFx final : public TimedFx {};
class EndComboButtonFx final : public TimedFx {};

/// Particles at a card, above its drawing order, for two seconds.
class BurstFx : public FxTemplate {
public:
    static constexpr float LIFE_TIME = 2;  ///< Seconds.

    void Create(Vec2 position, int orderInLayer) const;
};

/// Where a dove has reached its letter.
class DoveMergeFx final : public BurstFx {};
/// Where a talon card has swept leaves off a field card.
class LeavesFx final : public BurstFx {};

/// The dove flies from its plate to its letter and carries it off.
class DoveFx final : public FxTemplate {
public:
    static constexpr float FLY_TIME = 1;           ///< Seconds.
    static constexpr float LETTER_TIME = 0.5f;     ///< Seconds of the letter's appearance.
    static constexpr float DEPARTURE_TIME = 3.8f;  ///< Seconds from the meeting until the copy goes.

    static void Describe(Schema<DoveFx>& schema);

    void Create(Vec2 start, Vec2 target, Callback callback) const;

private:
    void OnWake() override;
    void Init(Vec2 start, Vec2 target, Callback callback);

    Ref<Transform> _dove;
    Ref<Transform> _letter;
    Ref<Drawable> _letterSpr;
    Ref<Transform> _doveContainer;
    Ref<ClipPlayer> _doveAnimation;
    CoroutineInterpolator _interp{this};
    CoroutineInterpolator _flight{this};
    CoroutineInterpolator _letterFade{this};
};

/// An icon that pops up, waits, and flies off with a trail.
class EndComboFx final : public FxTemplate {
public:
    static constexpr float SCALE_TIME = 0.1f;  ///< Seconds.
    static constexpr float MOVE_TIME = 1.0f;   ///< Seconds.
    static constexpr float LINGER_TIME = 3;    ///< Seconds that the trail stays after the arrival.

    static void Describe(Schema<EndComboFx>& schema);

    void Create(bool isShowParticles, float timeDelay, Vec2 from, Vec2 to, Callback callback) const;

private:
    void OnWake() override;
    Routine Init(bool isShowParticles, float timeDelay, Vec2 to, Callback callback);

    Ref<Transform> _icon;
    CoroutineInterpolator _interp{this};
};

}  // namespace ottra::game::fx
