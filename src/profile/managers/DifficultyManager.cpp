/*
 * Keeps the last karma of each level in memory, drawing it from the level's lose or win range.
 */
#include "profile/managers/DifficultyManager.h"

#include "base/Assert.h"
#include "base/Numbers.h"
#include "platform/Platform.h"

namespace ottra::profile {

namespace {

constexpr int FIRST_LEVEL_KARMA = -1;

// Passes `max + 1` so that `max` can be drawn too.
int DrawBetween(int min, int max) {
    return platform::Current().random.Range(min, WrappingAdd(max, 1));
}

}  // namespace

void DifficultyManager::GenerateKarma(int levelId) {
    _karmaMap[levelId] = DrawKarma(levelId);
}

int DifficultyManager::GetKarmaForLevel(int levelId) {
    // The forced value overwrites the stored one, which therefore stays after `ResetForcedKarma`
    // until the next draw.
    if (_forcedKarma) {
        _karmaMap[levelId] = *_forcedKarma;
    }
    if (!Assert::Check(_karmaMap.contains(levelId), "")) {
        GenerateKarma(levelId);
    }
    return _karmaMap.at(levelId);
}

int DifficultyManager::DrawKarma(int levelId) const {
    if (levelId == 1) {
        return FIRST_LEVEL_KARMA;
    }
    if (_forcedKarma) {
        return *_forcedKarma;
    }

    const conf::IConfDifficultyLevel level = _conf->Difficulty().GetDifficultyLevel(levelId);
    // With `LoseBeforeWin` at 2, attempts 0 and 1 draw from the lose range and attempt 2 from the
    // win range.
    const bool isLossPlanned = _profile->Difficulty().GetLevelAttempt(levelId) < level.LoseBeforeWin;
    return isLossPlanned ? DrawBetween(level.LoseKarmaMin, level.LoseKarmaMax)
                         : DrawBetween(level.WinKarmaMin, level.WinKarmaMax);
}

}  // namespace ottra::profile
