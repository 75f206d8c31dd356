#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"

namespace ottra::game {

class Coin;
class IGameAwardVisualManager;
class Pearl;
class Star;

/// Makes the stars, coins and pearls that fly from the table to their counters when the level awards them.
class AwardSpawner final : public Component {
public:
    static constexpr float PEARL_FLIGHT_TIME = 1.35f;  ///< Seconds; the pearls counter waits as long.
    static constexpr float PEARL_BURST_TIME = 0.7f;    ///< Seconds over which a combo's pearls set out.
    static constexpr float STAR_BURST_TIME = 0.5f;     ///< Seconds over which a combo's stars appear.
    static constexpr int MAX_PEARL_SOUND = 10;

    static void Describe(Schema<AwardSpawner>& schema);

    /// "pearl1" for the first two pearls of a burst, then "pearl2" and up to "pearl10".
    static std::string PearlSoundName(int pearlIndex);

private:
    void OnStart() override;
    void OnStarSpawned(Vec2 position, float timeScale);
    void OnCoinSpawned(Vec2 position, int count);
    void OnCombo(int amount);
    Routine SpawnComboPearls(int amount);
    Routine SpawnComboStars(int amount);

    Ref<Star> _star;
    Ref<Coin> _coin;
    Ref<Pearl> _pearl;
    Ref<Transform> _parentForRewards;
    Ref<Transform> _starsTargetMarker;
    Ref<Transform> _comboPanelMarker;
    Ref<Transform> _pearlsTargetMarker;
    DIVar<IGameAwardVisualManager> _visualManager;
};

}  // namespace ottra::game
