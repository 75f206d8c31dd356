/*
 * Turns award events into flying stars, coins and pearls. Once started, it listens to the visual
 * manager and, for each event, copies a template under the rewards parent, near the event's
 * position or the combo panel, and sends the copy off. Stars and pearls fly to their target
 * markers, while a coin plays its own flight on the spot. A combo runs two coroutines side by
 * side, so its pearls and stars appear over the same period.
 */
#include "game/view/hud/AwardSpawner.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/Assert.h"
#include "engine/schema/Schema.h"
#include "game/view/hud/AwardFlyers.h"
#include "game/view/hud/IGameAwardVisualManager.h"
#include "platform/Platform.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/sound/SoundCutter.h"

namespace ottra::game {
namespace {

constexpr float STAR_RISE = 100;     ///< A talon star starts this far above its card.
constexpr float AWARD_SCALE = 1.5f;  ///< Of talon stars and of coins.
constexpr float COMBO_STAR_SCALE = 1.3f;
constexpr Vec2 COMBO_STARS_OFFSET = {-20, 70};
constexpr Vec2 COMBO_PEARLS_OFFSET = {0, 70};
constexpr Vec2 COMBO_STARS_RADII = {120, 25};  ///< The ellipse on which a combo's stars appear.
constexpr float PEARL_SPREAD = 30;

}  // namespace

void AwardSpawner::Describe(Schema<AwardSpawner>& schema) {
    schema.Field("star", &AwardSpawner::_star);
    schema.Field("coin", &AwardSpawner::_coin);
    schema.Field("pearl", &AwardSpawner::_pearl);
    schema.Field("parentForRewards", &AwardSpawner::_parentForRewards);
    schema.Field("starsTargetMarker", &AwardSpawner::_starsTargetMarker);
    schema.Field("comboPanelMarker", &AwardSpawner::_comboPanelMarker);
    schema.Field("pearlsTargetMarker", &AwardSpawner::_pearlsTargetMarker);
}

std::string AwardSpawner::PearlSoundName(int pearlIndex) {
    // Clamped so that an index outside the range still names a sound: 0 gives "pearl1", and
    // anything above MAX_PEARL_SOUND repeats the last.
    return "pearl" + std::to_string(std::clamp(pearlIndex, 1, MAX_PEARL_SOUND));
}

void AwardSpawner::OnStart() {
    Assert::Check(
        _star && _coin && _pearl && _parentForRewards && _starsTargetMarker && _comboPanelMarker && _pearlsTargetMarker,
        "");
    const IGameAwardVisualManager& visuals = *_visualManager;
    visuals.OnStarSpawned().Subscribe(this, &AwardSpawner::OnStarSpawned);
    visuals.OnCoinSpawned().Subscribe(this, &AwardSpawner::OnCoinSpawned);
    visuals.OnCombo().Subscribe(this, &AwardSpawner::OnCombo);
}

void AwardSpawner::OnStarSpawned(Vec2 position, float timeScale) {
    const Ref<IStar> star = _star->CloneMe(*_parentForRewards, position + Vec2{0, STAR_RISE}, AWARD_SCALE);
    star->FlyTo(_starsTargetMarker->Position(), timeScale);
}

void AwardSpawner::OnCoinSpawned(Vec2 position, int count) {
    const Ref<ICoin> coin = _coin->CloneMe(*_parentForRewards, position, AWARD_SCALE);
    coin->SetCoinCount(count);
    coin->Fly();
}

void AwardSpawner::OnCombo(int amount) {
    StartRoutine(SpawnComboPearls(amount));
    StartRoutine(SpawnComboStars(amount));
}

Routine AwardSpawner::SpawnComboStars(int amount) {
    platform::Random& random = platform::Current().random;
    const int count = amount < 10 ? 5 : 10;
    // Whole degrees between neighbouring stars. The max keeps an amount of 0 from dividing by
    // zero.
    const int step = 360 / std::max(amount, 1);
    std::vector<Ref<IStar>> stars;
    for (int i = 0; i < count; ++i) {
        const int spread = random.Range(-30, 30);
        // With an amount of 5 the step is 72, so star 1 with no spread stands at 132 degrees.
        const float angle = static_cast<float>(spread + step * i + 60) * DEG_TO_RAD;
        const Vec2 offset = {COMBO_STARS_RADII.x * std::cos(angle), COMBO_STARS_RADII.y * std::sin(angle)};
        const Vec2 position = _comboPanelMarker->Position() + COMBO_STARS_OFFSET + offset;
        stars.push_back(_star->CloneMe(*_parentForRewards, position, COMBO_STAR_SCALE));
        // Divided by the count, so five stars and ten take the same time to appear.
        co_await Seconds{STAR_BURST_TIME / static_cast<float>(count)};
    }
    const Vec2 target = _starsTargetMarker->Position();
    // The stars wait until the last one has appeared and then leave together. One may have gone
    // during the pauses, hence the test.
    for (const Ref<IStar>& star : stars) {
        if (star) {
            star->FlyTo(target, 1);
        }
    }
}

Routine AwardSpawner::SpawnComboPearls(int amount) {
    platform::Random& random = platform::Current().random;
    for (int i = 0; i < amount; ++i) {
        const Vec2 spread = random.InsideUnitCircle() * PEARL_SPREAD;
        const Vec2 position = _comboPanelMarker->Position() + COMBO_PEARLS_OFFSET + spread;
        const Ref<IPearl> pearl = _pearl->CloneMe(*_parentForRewards, position, 1);
        pearl->FlyToBezier(_pearlsTargetMarker->Position());
        // Each pearl chimes as it lands, a note higher each time.
        CoroutineInterpolator::TimerUnmanaged(this, PEARL_FLIGHT_TIME,
                                              [i] { SoundCutter::PlaySound(PearlSoundName(i), false, false); });
        // The whole burst lasts PEARL_BURST_TIME whatever the amount. An amount of 0 never enters
        // the loop, so it never reaches this division.
        co_await Seconds{PEARL_BURST_TIME / static_cast<float>(amount)};
    }
}

}  // namespace ottra::game
