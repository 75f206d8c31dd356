#pragma once

namespace ottra::game {

/// Shows the found-quest-item popup. It works only through its handlers and is never bound.
class IGameInventoryManager {
public:
    virtual ~IGameInventoryManager() = default;

    /// The id of its input and model locks.
    static constexpr const char* LOCKER = "GameInventoryManager";
};

}  // namespace ottra::game
