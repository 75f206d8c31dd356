#pragma once

#include <vector>

#include "profile/nodes/ProgressNodes.h"

// Progress as earlier versions of the game stored it. It is still loaded and saved, and `Profile` copies the levels
// into `GameProgressProfile` once.

namespace ottra::conf {
class ConfChapters;
}

namespace ottra::profile {

class LevelsProgressProfile final : public ProfileSerialize {
public:
    const LevelsProgressLevelProfile& CurrentLevel() const { return _currentLevel; }
    void ChangeCurrentLevel(int levelId) { _currentLevel.Restart(levelId); }
    void CompleteCurrentLevel(int starsCount) { _currentLevel.ChangeState(eState::COMPLETED, starsCount); }

    std::vector<const CompletedLevel*> CompletedLevels() const { return ListRecords(_completedLevels); }
    void MoveCurrentLevelToCompleted() { BookResult(_completedLevels, _currentLevel); }

    /// The first level without a record, or the current one if that is further on.
    int LastLevel() const;
    /// The same, but a current level that is won and not yet booked counts as passed.
    int ReachLevel() const;

    int LevellvlStartCounter() const { return _levellvlStartCounter.Value(); }
    void IncLevellvlStartCounter() { Increase(_levellvlStartCounter); }

private:
    ObfusInt& _levellvlStartCounter = Ins<ObfusInt>("_levellvlStartCounter");
    CompletedLevelList& _completedLevels = Ins<CompletedLevelList>("_completedLevels");
    LevelsProgressLevelProfile& _currentLevel = Ins<LevelsProgressLevelProfile>("_currentLevel");
};

class Chapter final : public ProfileSerialize {
public:
    explicit Chapter(const conf::ConfChapters& chapters) : _chapters(chapters) {}

    int ChapterId() const { return _chapterId.Value(); }
    /// Does nothing when there is no such chapter.
    void ChangeChapterId(int chapterId);

    /// 0 when the configuration lacks the chapter.
    int LevelStart() const;
    int LevelEnd() const;

private:
    const conf::ConfChapters& _chapters;
    ObfusInt& _chapterId = Ins<ObfusInt>("_chapterId", 1);
};

class ChaptersProfile final : public ProfileSerialize {
public:
    explicit ChaptersProfile(const conf::ConfChapters& chapters) : _chapters(chapters) {}

    const Chapter& CurrentChapter() const { return _currentChapter; }
    bool IsChapterCompleted(int chapterId) const { return chapterId <= _completedLastId.Value(); }
    void MoveCurrentChapterToCompleted();

    int ChapterCount() const;
    /// 1 for a level beyond the last chapter.
    int GetChapterId(int levelId) const;
    bool IsStartLevel(int levelId) const;
    bool IsEndLevel(int levelId) const;

private:
    const conf::ConfChapters& _chapters;
    ObfusInt& _completedLastId = Ins<ObfusInt>("_completedLastId");
    Chapter& _currentChapter = Ins<Chapter>("_currentChapter", _chapters);
};

using ILevelsProgressProfile = const LevelsProgressProfile;
using ILevelsProgressProfileWritable = LevelsProgressProfile;
using IChapter = const Chapter;
using IChapterWritable = Chapter;
using IChaptersProfile = const ChaptersProfile;
using IChaptersProfileWritable = ChaptersProfile;

}  // namespace ottra::profile
