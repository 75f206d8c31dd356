#pragma once

namespace ottra::game {

/// The level's sounds and music. Nothing looks it up: it only listens.
class IGameSoundManager {
public:
    virtual ~IGameSoundManager() = default;
};

}  // namespace ottra::game
