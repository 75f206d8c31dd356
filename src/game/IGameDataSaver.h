#pragma once

#include <optional>

#include "netmessage/Msg.h"

namespace ottra::game {

/// Keeps one saved state of the level's model in a file of its own. No error reaches the caller: a state that cannot
/// be read back is simply none.
class IGameDataSaver {
public:
    virtual ~IGameDataSaver() = default;

    /// Replaces any earlier file.
    virtual void Save(const Msg<>& msg) = 0;
    /// None when there is no file or it does not hold a sound state.
    virtual std::optional<Msg<>> Load() = 0;
    virtual void Clear() = 0;
};

}  // namespace ottra::game
