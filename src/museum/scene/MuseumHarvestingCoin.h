#pragma once

#include "engine/scene/Component.h"

namespace ottra {
class SpriteRenderer;
}

namespace ottra::museum {

/// One coin of the harvest's shower.
class IMuseumHarvestingCoin : public virtual Lifetime {
public:
    /// A copy of this coin at the world position, of that scale.
    virtual Ref<IMuseumHarvestingCoin> CloneMe(Vec2 position, float scale) = 0;
    /// Flies to where the target is at each moment, and is gone on arrival.
    virtual void FlyTo(Ref<Transform> target) = 0;
};

/// A coin that rises and fades in as soon as it is made, until it is sent off.
class MuseumHarvestingCoin final : public Component, public IMuseumHarvestingCoin {
public:
    static void Describe(Schema<MuseumHarvestingCoin>& schema);

    Ref<IMuseumHarvestingCoin> CloneMe(Vec2 position, float scale) override;
    void FlyTo(Ref<Transform> target) override;

private:
    static constexpr float RISE = 150;        ///< Units upwards while it waits.
    static constexpr float RISE_TIME = 1.5f;  ///< Seconds.
    static constexpr float FADE_TIME = 1.0f;  ///< Seconds.

    void OnWake() override;
    void OnStart() override;
    Routine Rise();
    Routine Fly(Ref<Transform> target);

    Ref<Transform> _mainCamera;
    Ref<SpriteRenderer> _sprite;
};

/// Scatters coins around a point and sends them to the coin target.
class MuseumHarvestingCoinSpawner final : public Component {
public:
    static void Describe(Schema<MuseumHarvestingCoinSpawner>& schema);

    void Harvested(float x, float y);
    Routine SpawnRoutine(float x, float y);

private:
    static constexpr float RADIUS = 30;  ///< Units from the point to each coin.

    Ref<Transform> _coinsTargetMarker;
    Ref<MuseumHarvestingCoin> _coinTemplate;
};

}  // namespace ottra::museum
