/*
 * Moves the player's story progress along and keeps the results. A level is restarted, completed
 * with its stars and then booked into a list where level N sits at index N - 1. The list has no
 * gaps, so its count is also the highest level with a record.
 */
#include "profile/nodes/ProgressNodes.h"

#include <algorithm>

#include "base/Assert.h"
#include "base/Numbers.h"

namespace ottra::profile {

namespace {

/// Far beyond any campaign; keeps a nonsensical level number in a file from filling the memory with records.
constexpr int MAX_LEVEL_ID = 100'000;

}  // namespace

void CompletedLevel::Update(int starsCount) {
    _starsCount.SetValue(std::max(StarsCount(), starsCount));
}

void LevelsProgressLevelProfile::ChangeState(eState state, int starsCount) {
    _state.SetValue(static_cast<int>(state));
    _starsCount.SetValue(starsCount);
}

void LevelsProgressLevelProfile::Restart(int levelId) {
    // Leaves the stars at 0, not at the -1 that a new node starts with.
    ChangeState(eState::NOT_STARTED, 0);
    ChangeLevelId(levelId);
}

std::vector<const CompletedLevel*> ListRecords(const CompletedLevelList& records) {
    std::vector<const CompletedLevel*> list;
    // The pointers refer to the list's own records and own nothing, so they must not outlive them.
    for (const CompletedLevel& record : records.Items()) {
        list.push_back(&record);
    }
    return list;
}

void BookResult(CompletedLevelList& records, const LevelsProgressLevelProfile& level) {
    const int levelId = level.LevelId();
    // Must come before the loop, which adds records until it reaches this number; level 0 would
    // also give index -1.
    if (!Assert::Check(levelId >= 1 && levelId <= MAX_LEVEL_ID, "MoveCurrentLevelToCompleted: no level {}", levelId)) {
        return;
    }
    // With 3 records and level 6, this adds records 4, 5 and 6, and index 5 then takes the stars.
    // A replayed level adds none.
    while (records.Count() < levelId) {
        records.Add();
    }
    records[levelId - 1].Update(level.StarsCount());
}

const CompletedLevel* GameProgressProfile::TryGetCompletedLevel(int levelId) const {
    return levelId >= 1 && levelId <= _completedLevels.Count() ? &_completedLevels[levelId - 1] : nullptr;
}

void GameProgressProfile::CompleteCurrentChapterAndOpenNew() {
    _builtBuildings.Clear();
    Increase(_currentChapterId);
}

std::vector<std::string> GameProgressProfile::BuiltBuildingsInCurrentChapter() const {
    std::vector<std::string> ids;
    for (const ObfusString& id : _builtBuildings.Items()) {
        ids.push_back(id.Value());
    }
    return ids;
}

void GameProgressProfile::SyncCompletedLevels(const std::vector<const CompletedLevel*>& levels, int maxOpenLevel) {
    // Only a longer list is taken over; one of equal length changes nothing, even if it holds more
    // stars.
    if (Count(levels) <= _completedLevels.Count()) {
        return;
    }
    _currentLevel.Restart(Count(levels));
    SetMaxOpenedLevelId(maxOpenLevel);
    // With 5 records here and 8 given, only 6 to 8 are appended.
    for (int i = _completedLevels.Count(); i < Count(levels); ++i) {
        _completedLevels.Add().Update(levels[i]->StarsCount());
    }
}

void GameProgressProfile::SyncLevelStartCounter(int count) {
    _levelStartCounter.SetValue(std::max(LevelStartCounter(), count));
}

void GameProgressProfile::SetCurrentChapter(int chapterId) {
    // Setting the same chapter again must keep its buildings.
    if (chapterId != CurrentChapterId()) {
        _builtBuildings.Clear();
    }
    _currentChapterId.SetValue(chapterId);
}

}  // namespace ottra::profile
