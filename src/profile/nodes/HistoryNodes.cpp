/*
 * Counts starts per level, in entries that are added at the first counted start and dropped by a
 * reset, and keeps taken reward ids without duplicates and one stage per lesson.
 */
#include "profile/nodes/HistoryNodes.h"

#include "base/Assert.h"
#include "base/Numbers.h"

namespace ottra::profile {

int DifficultyProfile::GetLevelAttempt(int levelId) const {
    const auto index = _games.IndexOf(levelId, &DifficultyGame::LevelId);
    return index ? _games[*index].Attempts() : 0;
}

void DifficultyProfile::IncLevelAttempt(int levelId) {
    const auto index = _games.IndexOf(levelId, &DifficultyGame::LevelId);
    DifficultyGame& game = index ? _games[*index] : _games.Add();
    // A new entry starts with level id 1, so the real id has to be set for later searches to find
    // it.
    game.SetLevelId(levelId);
    game.SetAttempts(WrappingAdd(game.Attempts(), 1));
}

void DifficultyProfile::ResetLevelAttempt(int levelId) {
    if (const auto index = _games.IndexOf(levelId, &DifficultyGame::LevelId)) {
        _games.RemoveAt(*index);
    }
}

void GameLogProfile::PushTakenReward(int id) {
    if (!IsRewardTaken(id)) {
        _takenRewards.Add(id);
    }
}

ProfileTutorial::ProfileTutorial() {
    for (int i = 0; i < static_cast<int>(eTutotrial::_END); ++i) {
        // Stage i lands at index i, which lets `GetStage` use the enum value as the index.
        _stages.push_back(&Ins<ProfileTutorialStage>(TutotrialConvert::ToStr(static_cast<eTutotrial>(i))));
    }
}

const ProfileTutorialStage* ProfileTutorial::GetStage(eTutotrial tutotrial) const {
    const int index = static_cast<int>(tutotrial);
    const bool isLesson = index >= 0 && index < Count(_stages);
    return Assert::Check(isLesson, "Not found tutorial stage {}", tutotrial) ? _stages[index] : nullptr;
}

ProfileTutorialStage* ProfileTutorial::GetStage(eTutotrial tutotrial) {
    // The stages themselves are not const, so the cast only undoes the const added to share the
    // checked lookup.
    return const_cast<ProfileTutorialStage*>(std::as_const(*this).GetStage(tutotrial));
}

}  // namespace ottra::profile
