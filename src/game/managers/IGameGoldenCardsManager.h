#pragma once

namespace ottra::game {

/// Mirrors the golden-card reserve into the profile. It works only through its handlers.
class IGameGoldenCardsManager {
public:
    virtual ~IGameGoldenCardsManager() = default;
};

}  // namespace ottra::game
