/*
 * Makes a small ring of coins and sends them to a target. The spawner clones its template, waits a
 * moment and calls FlyTo on each copy. A coin runs two routines that may overlap: the rise, begun
 * by OnStart, and the flight, which destroys the coin at its end. Both move the same transform, so
 * the rise adds to the current position and never sets an absolute one.
 */
#include "museum/scene/MuseumHarvestingCoin.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "platform/Platform.h"
#include "ui/motion/Interpolations.h"

namespace ottra::museum {

void MuseumHarvestingCoin::Describe(Schema<MuseumHarvestingCoin>& schema) {
    schema.Field("mainCamera", &MuseumHarvestingCoin::_mainCamera);
}

void MuseumHarvestingCoin::OnWake() {
    _sprite = Object().GetComponentInChildren<SpriteRenderer>();
}

Ref<IMuseumHarvestingCoin> MuseumHarvestingCoin::CloneMe(Vec2 position, float scale) {
    const Ref<MuseumHarvestingCoin> copy = Clone(*this, Object().Parent());
    // Makes the position relative to the camera: with the camera at (100, 0), the point (130, 50)
    // becomes (30, 50). With no camera set, the position is used as it is.
    const Vec2 camera = _mainCamera ? _mainCamera->Position() : Vec2{};
    copy->GetTransform().SetLocalPosition(position - camera);
    copy->GetTransform().SetLocalScale(scale);
    // A copy of an inactive template would be inactive too, and its rise wouldn't start.
    copy->Object().SetActive(true);
    return Ref<IMuseumHarvestingCoin>(copy);
}

void MuseumHarvestingCoin::OnStart() {
    StartRoutine(Rise());
}

Routine MuseumHarvestingCoin::Rise() {
    for (float time = 0; time < RISE_TIME; time += Time::Delta()) {
        // The flight may place the coin too; the rise then moves it on from there.
        const float step = Time::Delta() / RISE_TIME;
        // The steps add up to about RISE over RISE_TIME: a frame of 0.03 seconds is a step of
        // 0.02, or 3 units.
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vec2{0, RISE * step});
        if (_sprite) {
            _sprite->SetAlpha(std::min(1.0f, time / FADE_TIME));
        }
        co_await NextFrame{};
    }
    // A long frame can end the loop before the fade has reached full alpha.
    if (_sprite) {
        _sprite->SetAlpha(1);
    }
}

void MuseumHarvestingCoin::FlyTo(Ref<Transform> target) {
    StartRoutine(Fly(std::move(target)));
}

Routine MuseumHarvestingCoin::Fly(Ref<Transform> target) {
    auto& random = platform::Current().random;
    // Drawn for each coin separately, so that the coins leave and arrive one by one.
    const float delay = random.Range(0.1f, 0.5f);
    const float duration = random.Range(1.0f, 2.0f);
    co_await Seconds{delay};
    // Read after the delay, since the rise has moved the coin meanwhile.
    const Vec2 start = GetTransform().Position();
    // The target's position is read again on each frame, so a moving target is still met. If the
    // target disappears, the loop ends early and the coin is destroyed where it is.
    for (float time = 0; time < duration && target; time += Time::Delta()) {
        const float t = Interpolations::Interpolate(0.0f, 1.0f, time / duration, INTERPOLATE_TYPE_SIN_DECEL);
        const Vec2 world = LerpUnclamped(start, target->Position(), t);
        const SceneObject* parent = Object().Parent();
        GetTransform().SetLocalPosition(parent ? parent->GetTransform().WorldToLocal(world) : world);
        co_await NextFrame{};
    }
    Object().Destroy();
}

void MuseumHarvestingCoinSpawner::Describe(Schema<MuseumHarvestingCoinSpawner>& schema) {
    schema.Required("coinsTargetMarker", &MuseumHarvestingCoinSpawner::_coinsTargetMarker);
    schema.Required("coinTemplate", &MuseumHarvestingCoinSpawner::_coinTemplate);
}

void MuseumHarvestingCoinSpawner::Harvested(float x, float y) {
    StartRoutine(SpawnRoutine(x, y));
}

Routine MuseumHarvestingCoinSpawner::SpawnRoutine(float x, float y) {
    const int count = platform::Current().random.Range(3, 8);  // 3 to 7.
    // Counts of 3 to 6 divide the circle exactly. For 7 the step is 51, so the last coin stands at
    // 306 degrees and the gap back to the first is 54.
    const int step = 360 / count;                              // Whole degrees.
    std::vector<Ref<IMuseumHarvestingCoin>> coins;
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(i * step) * std::numbers::pi_v<float> / 180;
        coins.push_back(_coinTemplate->CloneMe({x + RADIUS * std::cos(angle), y + RADIUS * std::sin(angle)}, 1));
    }
    co_await Seconds{0.1f};
    for (const auto& coin : coins) {
        // A coin may have been destroyed during the pause.
        if (coin) {
            coin->FlyTo(_coinsTargetMarker);
        }
    }
}

}  // namespace ottra::museum
