/*
 * Simulates and draws the particles of one emitter. Play, StopEmitting, Stop and IsPlaying reach
 * all emitters of the effect, but each advances only its own particles in OnFrame. Start merely
 * resets the state; the next OnFrame creates the random generator, which Emit and Roll need, and
 * runs any prewarming. From then on Advance moves the particles, removes the expired and emits new
 * ones, and Draw works out each pose from the particle's age.
 */
#include "engine/particles/ParticleEmitter.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "base/Numbers.h"
#include "engine/draw/Painter.h"
#include "engine/schema/Schema.h"

namespace ottra {
namespace {

// The most that one emitter may have out at a time; Emit drops the rest.
constexpr int MAX_PARTICLES = 1000;
constexpr float PREWARM_STEP = 0.1f;

/// The keys are spread evenly from 0 to 1; none mean 1 throughout.
float Sample(const std::vector<float>& keys, float progress) {
    if (keys.empty()) {
        return 1;
    }
    // With the keys 1, 1, 1, 0 a progress of 0.5 falls at place 1.5 and gives 1, while 5/6 falls
    // at 2.5 and gives 0.5. At a progress of 1 there is no next key, so the last stands in for it.
    const float place = Clamp01(progress) * static_cast<float>(keys.size() - 1);
    const int before = FloorToInt(place);
    return Lerp(keys[before], keys[std::min(before + 1, Count(keys) - 1)], place - static_cast<float>(before));
}

/// Differs between the emitters of a scene and from play to play, yet repeats from run to run.
std::uint64_t SeedOf(const Component& emitter) {
    const Vec2 position = emitter.GetTransform().Position();
    return std::hash<std::string>()(
        fmt::format("{} {} {} {}", emitter.Object().Name(), position.x, position.y, Time::Frame()));
}

}  // namespace

RandomRange FieldCodec<RandomRange>::Parse(std::string_view text, const FieldContext& context) {
    const Vec2 ends = ParseField<Vec2>(text, context);
    return {ends.x, ends.y};
}

void ParticleEmitter::Describe(Schema<ParticleEmitter>& schema) {
    schema.Inherit<Drawable>();
    schema.Field("sprites", &ParticleEmitter::_sprites);
    schema.Field("colors", &ParticleEmitter::_colors);
    schema.Field("autoPlay", &ParticleEmitter::_playsOnEnable);
    schema.Field("loop", &ParticleEmitter::_isLooped);
    schema.Field("prewarm", &ParticleEmitter::_isPrewarmed);
    schema.Field("trail", &ParticleEmitter::_leavesTrail);
    schema.Field("delay", &ParticleEmitter::_delay);
    schema.Field("duration", &ParticleEmitter::_duration);
    schema.Field("burst", &ParticleEmitter::_burst);
    schema.Field("rate", &ParticleEmitter::_rate);
    schema.Field("area", &ParticleEmitter::_area);
    schema.Field("radius", &ParticleEmitter::_radius);
    schema.Field("direction", &ParticleEmitter::_direction);
    schema.Field("speed", &ParticleEmitter::_speed);
    schema.Field("life", &ParticleEmitter::_life);
    schema.Field("size", &ParticleEmitter::_size);
    schema.Field("rotation", &ParticleEmitter::_rotation);
    schema.Field("spin", &ParticleEmitter::_spin);
    schema.Field("flutter", &ParticleEmitter::_flutter);
    schema.Field("faceTravel", &ParticleEmitter::_facesTravel);
    schema.Field("gravity", &ParticleEmitter::_gravity);
    schema.Field("drag", &ParticleEmitter::_drag);
    schema.Field("sizeOverLife", &ParticleEmitter::_sizeOverLife);
    schema.Field("alphaOverLife", &ParticleEmitter::_alphaOverLife);
}

template <class Act>
void ParticleEmitter::ForEachInEffect(const Act& act) const {
    const auto visit = [&act](const SceneObject& object) {
        for (Component& component : object.Components()) {
            if (auto* emitter = dynamic_cast<ParticleEmitter*>(&component)) {
                act(*emitter);
            }
        }
    };
    // Inactive objects are passed over, so a child that is switched off is neither started nor
    // stopped nor counted as playing.
    Object().Walk(visit, eInactive::SKIP);
}

void ParticleEmitter::Play() {
    ForEachInEffect(std::mem_fn(&ParticleEmitter::Start));
}

void ParticleEmitter::StopEmitting() {
    ForEachInEffect([](ParticleEmitter& emitter) { emitter._isEmitting = false; });
}

void ParticleEmitter::Stop() {
    // Borrows the clean-up of OnDisable without disabling the component, so Play can start it
    // again.
    ForEachInEffect(std::mem_fn(&ParticleEmitter::OnDisable));
}

bool ParticleEmitter::IsPlaying() const {
    bool isPlaying = false;
    ForEachInEffect(
        [&](const ParticleEmitter& emitter) { isPlaying |= emitter._isEmitting || !emitter._particles.empty(); });
    return isPlaying;
}

void ParticleEmitter::OnEnable() {
    if (_playsOnEnable) {
        Start();
    }
}

void ParticleEmitter::OnDisable() {
    _isEmitting = false;
    _particles.clear();
}

void ParticleEmitter::OnFrame() {
    if (_isEmitting && !_random) {
        // Not done when it starts: by now the effect has been put in its place.
        _random.emplace(SeedOf(*this));
        // Runs through the longest life in advance, so that the first picture is already full: a
        // life of at most 0.25 takes three steps. The delay runs down in these steps too.
        for (float left = _isPrewarmed ? _life.max : 0; left > 0; left -= PREWARM_STEP) {
            Advance(PREWARM_STEP);
        }
    }
    // Particles that are out go on moving after emission has ended.
    if (_isEmitting || !_particles.empty()) {
        Advance(Time::Delta());
    }
}

void ParticleEmitter::Start() {
    if (_isEmitting) {
        return;
    }
    _isEmitting = true;
    _isBurstDue = true;
    // The delay is time below zero, which EmitDue lets pass without emitting.
    _time = -_delay;
    _owed = 0;
    // An empty generator tells OnFrame that this play has yet to be seeded and prewarmed.
    _random.reset();
}

void ParticleEmitter::Advance(float seconds) {
    // Exponential, so that drag does not depend on the frame rate: two half steps keep as much
    // speed as one whole step. A drag of 1 keeps about 0.61 after half a second.
    const float keptSpeed = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + _gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Done before emitting, which frees room under the limit and leaves new particles at age 0
    // until the next step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_isEmitting) {
        EmitDue(seconds);
    }
}

void ParticleEmitter::EmitDue(float seconds) {
    // Only time after the delay counts: a step of 0.1 from -0.05 emits for 0.05 seconds.
    const float from = std::max(_time, 0.0f);
    _time += seconds;
    if (_time < 0) {
        return;
    }
    if (std::exchange(_isBurstDue, false)) {
        Emit(_burst);
    }
    // A rate of 30 over 0.05 seconds owes 1.5 particles; one is emitted and the half is carried
    // over. Without a loop the time stops counting at the duration. With one, the whole step
    // counts, as _time restarts from 0 below.
    _owed += _rate * ((_isLooped ? _time : std::min(_time, _duration)) - from);
    const float whole = std::floor(_owed);
    _owed -= whole;
    Emit(TruncateToInt(whole));

    if (_time >= _duration) {
        _isEmitting = _isLooped;
        // A loop of no duration ends its round at every step, and would otherwise burst in each of
        // them.
        _isBurstDue = _duration > 0;
        _time = 0;
    }
}

void ParticleEmitter::Emit(int count) {
    if (_sprites.empty()) {
        return;
    }
    // With 990 out, a burst of 50 adds only 10.
    for (count = std::min(count, MAX_PARTICLES - ParticleCount()); count > 0; --count) {
        // A braced list is evaluated in order, so the draws are the same with every compiler.
        const Vec2 heading = Direction(Roll(_direction));
        const Vec2 inArea{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
        // The sprite is a plain pointer into what _sprites holds, so that list has to outlast the
        // particles. Position and velocity are in the emitter's own space, and birthplace keeps
        // where that space was.
        _particles.push_back({
            .sprite = _sprites[_random->Range(0, Count(_sprites))].get(),
            .color = _colors.empty() ? Color::WHITE : _colors[_random->Range(0, Count(_colors))],
            .position = inArea * _area + heading * Roll(_radius),
            .velocity = heading * Roll(_speed),
            .size = Roll(_size),
            .rotation = Roll(_rotation),
            .spin = Roll(_spin),
            .flutter = Roll(_flutter),
            .life = Roll(_life),
            .birthplace = GetTransform().WorldMatrix(),
        });
    }
}

float ParticleEmitter::Roll(RandomRange range) {
    return _random->Range(range.min, range.max);
}

void ParticleEmitter::Draw(Painter& painter) {
    for (const Particle& particle : _particles) {
        const float progress = InverseLerp(0, particle.life, particle.age);
        // With a trail each particle stays in the space of its birth; without one, the whole cloud
        // moves along with the emitter.
        const Affine& space = _leavesTrail ? particle.birthplace : GetTransform().WorldMatrix();
        painter.SetTransform(space * PoseOf(particle, progress));
        const float alpha = particle.color.a * Sample(_alphaOverLife, progress);
        painter.DrawSprite(*particle.sprite, particle.sprite->Bounds(), particle.color.WithAlpha(alpha));
    }
}

Affine ParticleEmitter::PoseOf(const Particle& particle, float progress) const {
    // The size is a width: 32 for a sprite 64 wide gives a scale of 0.5. Zero keeps the sprite's
    // own size.
    const float fullScale = particle.size > 0 ? particle.size / particle.sprite->size.x : 1;
    const float scale = fullScale * Sample(_sizeOverLife, progress);
    // Flutter counts turns per second about the upright axis. At 1, the sprite is edge-on after a
    // quarter of a second and mirrored after half; at 0 the cosine stays 1.
    const float foreshortening = std::cos(2 * PI * particle.flutter * particle.age);
    const float travel = _facesTravel ? std::atan2(particle.velocity.y, particle.velocity.x) * RAD_TO_DEG : 0;
    return Affine::FromPose(particle.position, particle.rotation + travel, {scale * foreshortening, scale});
}

}  // namespace ottra
