/*
 * Maps level numbers from 1 up to five repeating names: level 6 gives "level_1" again.
 */
#include "model/special/SoundInLevels.h"

#include <fmt/core.h>

namespace ottra::model {

std::string SoundInLevels::GetSoundName(int level) {
    constexpr int TUNES_COUNT = 5;
    return fmt::format("level_{0}", (level - 1) % TUNES_COUNT + 1);
}

}  // namespace ottra::model
