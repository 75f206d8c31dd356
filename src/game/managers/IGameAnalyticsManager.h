#pragma once

namespace ottra::game {

/// Reports the level to the analytics.
class IGameAnalyticsManager {
public:
    virtual ~IGameAnalyticsManager() = default;

    /// The player leaves the level from its menu.
    virtual void LevaGame() = 0;
    /// Reports a start of the level.
    virtual void OnStartLevel(int cost, int lvlStartCounter, int karma) = 0;
};

}  // namespace ottra::game
