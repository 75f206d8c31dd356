#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profile/nodes/ProfileSerialize.h"

namespace ottra::profile {

enum class eState { NOT_STARTED, COMPLETED };

/// The best result on one level.
class CompletedLevel final : public ProfileSerialize {
public:
    int StarsCount() const { return _starsCount.Value(); }
    /// Stars never go down.
    void Update(int starsCount);

private:
    ObfusInt& _starsCount = Ins<ObfusInt>("_starsCount");
};

/// The level being played, or about to be.
class LevelsProgressLevelProfile final : public ProfileSerialize {
public:
    int LevelId() const { return _levelId.Value(); }
    eState State() const { return static_cast<eState>(_state.Value()); }
    /// Of the last completion; -1 in a new profile.
    int StarsCount() const { return _starsCount.Value(); }

    void ChangeLevelId(int levelId) { _levelId.SetValue(levelId); }
    void ChangeState(eState state, int starsCount);
    /// Becomes that level, not started and without stars.
    void Restart(int levelId);

private:
    ObfusInt& _levelId = Ins<ObfusInt>("_levelId", 1);
    ObfusInt& _state = Ins<ObfusInt>("_state");
    ObfusInt& _starsCount = Ins<ObfusInt>("_starsCount", -1);
};

/// The best result on each level up to the furthest one completed.
using CompletedLevelList = ObfusArr<CompletedLevel>;

/// Level 1 comes first.
std::vector<const CompletedLevel*> ListRecords(const CompletedLevelList& records);
/// Books the level's stars. Levels skipped on the way to it get records without stars.
void BookResult(CompletedLevelList& records, const LevelsProgressLevelProfile& level);

/// Where the player stands in the story.
class GameProgressProfile final : public ProfileSerialize {
public:
    const LevelsProgressLevelProfile& CurrentLevel() const { return _currentLevel; }
    void ChangeCurrentLevel(int levelId) { _currentLevel.Restart(levelId); }
    void CompleteCurrentLevel(int starsCount) { _currentLevel.ChangeState(eState::COMPLETED, starsCount); }

    /// Level 1 comes first.
    std::vector<const CompletedLevel*> CompletedLevels() const { return ListRecords(_completedLevels); }
    /// Null for a level that has no record yet.
    const CompletedLevel* TryGetCompletedLevel(int levelId) const;
    void MoveCurrentLevelToCompleted() { BookResult(_completedLevels, _currentLevel); }

    int MaxOpenedLevelId() const { return _maxOpenedLevelId.Value(); }
    void SetMaxOpenedLevelId(int levelId) { _maxOpenedLevelId.SetValue(levelId); }

    int LevelStartCounter() const { return _levelStartCounter.Value(); }
    void IncLevelStartCounter() { Increase(_levelStartCounter); }

    /// One beyond the last chapter once that has closed.
    int CurrentChapterId() const { return _currentChapterId.Value(); }
    void CompleteCurrentChapterAndOpenNew();

    /// In the order in which they were built.
    std::vector<std::string> BuiltBuildingsInCurrentChapter() const;
    bool IsBuildingBuilt(std::string_view id) const { return _builtBuildings.Contains(id); }
    void BuildBuilding(std::string id) { _builtBuildings.Add(std::move(id)); }

    // Taking over the progress of the earlier layout. Nothing that is already here gets worse.
    void SyncCompletedLevels(const std::vector<const CompletedLevel*>& levels, int maxOpenLevel);
    void SyncLevelStartCounter(int count);
    /// Forgets the buildings when it is another chapter.
    void SetCurrentChapter(int chapterId);

private:
    ObfusInt& _levelStartCounter = Ins<ObfusInt>("_levelStartCounter");
    ObfusInt& _maxOpenedLevelId = Ins<ObfusInt>("_maxOpenedLevelId", 1);
    CompletedLevelList& _completedLevels = Ins<CompletedLevelList>("_completedLevels");
    LevelsProgressLevelProfile& _currentLevel = Ins<LevelsProgressLevelProfile>("_currentLevel");
    ObfusArr<ObfusString>& _builtBuildings = Ins<ObfusArr<ObfusString>>("_builtBuildingsInCurrentChapter");
    ObfusInt& _currentChapterId = Ins<ObfusInt>("_currentChapterId", 1);
};

using ICompletedLevel = const CompletedLevel;
using ILevelsProgressLevelProfile = const LevelsProgressLevelProfile;
using ILevelsProgressLevelProfileWritable = LevelsProgressLevelProfile;
using IGameProgressProfile = const GameProgressProfile;
using IGameProgressProfileWritable = GameProgressProfile;
using IGameProgressProfileSync = GameProgressProfile;

}  // namespace ottra::profile
