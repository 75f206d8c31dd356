#pragma once

#include <string>

#include "game/IGameDataSaver.h"

namespace ottra::game {

/// The level-state file "data.dat" in the player's data folder: AES over the MD5 digest of the state's bytes
/// followed by those bytes.
class GameDataSaver final : public IGameDataSaver {
public:
    static constexpr const char* FILE_NAME = "data.dat";

    void Save(const Msg<>& msg) override;
    std::optional<Msg<>> Load() override;
    void Clear() override;

    /// The pass phrase that keys the file; a setting.
    static std::string Key();
};

}  // namespace ottra::game
