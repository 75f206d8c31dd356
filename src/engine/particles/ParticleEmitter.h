#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/Drawable.h"
#include "engine/resources/Sprite.h"
#include "platform/Random.h"

namespace ottra {

/// A number that each particle draws for itself. In a layout: "0.4 0.9", or one number for all.
struct RandomRange {
    float min = 0;
    float max = 0;
};

template <>
struct FieldCodec<RandomRange> {
    static RandomRange Parse(std::string_view text, const FieldContext& context);
};

/// Throws sprites about. An effect of several kinds of particle is an object with an emitter on each of its children.
/// docs/drawing.md describes the fields.
class ParticleEmitter final : public Drawable {
public:
    static void Describe(Schema<ParticleEmitter>& schema);

    // These act on this emitter and on all those on and below its object.

    /// Starts from the beginning, unless it is emitting already. Particles that are out live on.
    void Play();
    /// Emits no more; particles that are out live on.
    void StopEmitting();
    /// Also takes away the particles that are out. Being disabled does the same to this emitter.
    void Stop();
    /// True while any of them emits or has particles out.
    bool IsPlaying() const;

    /// Seconds from `Play` until the last particle of this emitter's first round is gone, at the latest.
    float Duration() const { return _delay + _duration + _life.max; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

private:
    struct Particle {
        const Sprite* sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float flutter;
        float life;
        float age = 0;
        /// From the space that it flies in to the world, for a particle that stays behind when the emitter moves.
        Affine birthplace;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Draw(Painter& painter) override;

    template <class Act>
    void ForEachInEffect(const Act& act) const;
    void Start();
    void Advance(float seconds);
    /// Emits what is due in the next `seconds`.
    void EmitDue(float seconds);
    void Emit(int count);
    float Roll(RandomRange range);
    Affine PoseOf(const Particle& particle, float progress) const;

    std::vector<SpritePtr> _sprites;
    std::vector<Color> _colors;
    bool _playsOnEnable = true;
    bool _isLooped = false;
    bool _isPrewarmed = false;
    bool _leavesTrail = false;
    float _delay = 0;
    float _duration = 0;
    int _burst = 0;
    float _rate = 0;
    Vec2 _area;
    RandomRange _radius;
    RandomRange _direction{0, 360};
    RandomRange _speed;
    RandomRange _life{1, 1};
    RandomRange _size;
    RandomRange _rotation;
    RandomRange _spin;
    RandomRange _flutter;
    bool _facesTravel = false;
    Vec2 _gravity;
    float _drag = 0;
    std::vector<float> _sizeOverLife;
    std::vector<float> _alphaOverLife{1, 1, 1, 0};

    /// Its own, so that how often an effect plays never changes the game's luck.
    std::optional<platform::Random> _random;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    float _time = 0;  ///< Into the round; negative during the delay.
    float _owed = 0;  ///< The fraction of a particle that the rate has yet to emit.
    std::vector<Particle> _particles;
};

}  // namespace ottra
