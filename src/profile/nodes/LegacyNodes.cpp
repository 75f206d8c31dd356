/*
 * Derives the furthest level from the booked records and the current level, and steps through the
 * chapters, whose bounds are looked up in the configuration on each call because only chapter ids
 * are stored.
 */
#include "profile/nodes/LegacyNodes.h"

#include <algorithm>

#include "base/Numbers.h"
#include "conf/areas/Chapters.h"

namespace ottra::profile {

int LevelsProgressProfile::LastLevel() const {
    // With 4 records and level 5 current this gives 5, whether or not level 5 is won.
    return std::max(_completedLevels.Count() + 1, _currentLevel.LevelId());
}

int LevelsProgressProfile::ReachLevel() const {
    // The current level is within the records, so its state no longer matters: 5 records with
    // level 5 current give 6.
    if (_completedLevels.Count() >= _currentLevel.LevelId()) {
        return _completedLevels.Count() + 1;
    }
    // With 4 records, a current level 5 gives 6 once it is won and 5 before.
    return WrappingAdd(_currentLevel.LevelId(), _currentLevel.State() == eState::COMPLETED ? 1 : 0);
}

void Chapter::ChangeChapterId(int chapterId) {
    if (_chapters.GetChapter(chapterId) != nullptr) {
        _chapterId.SetValue(chapterId);
    }
}

int Chapter::LevelStart() const {
    const conf::ConfChapter* chapter = _chapters.GetChapter(ChapterId());
    return chapter != nullptr ? chapter->LevelStart() : 0;
}

int Chapter::LevelEnd() const {
    const conf::ConfChapter* chapter = _chapters.GetChapter(ChapterId());
    return chapter != nullptr ? chapter->LevelEnd() : 0;
}

void ChaptersProfile::MoveCurrentChapterToCompleted() {
    // The old id must be saved before the step forward. When no next chapter is configured, the
    // step does nothing, so the last chapter is completed yet stays current.
    _completedLastId.SetValue(_currentChapter.ChapterId());
    _currentChapter.ChangeChapterId(WrappingAdd(_currentChapter.ChapterId(), 1));
}

int ChaptersProfile::ChapterCount() const {
    return _chapters.ChaptersCount();
}

int ChaptersProfile::GetChapterId(int levelId) const {
    const conf::ConfChapter* chapter = _chapters.FindChapterOfLevel(levelId);
    return chapter != nullptr ? chapter->ChapterId() : 1;
}

bool ChaptersProfile::IsStartLevel(int levelId) const {
    const conf::ConfChapter* chapter = _chapters.FindChapterOfLevel(levelId);
    return chapter != nullptr && chapter->LevelStart() == levelId;
}

bool ChaptersProfile::IsEndLevel(int levelId) const {
    const conf::ConfChapter* chapter = _chapters.FindChapterOfLevel(levelId);
    return chapter != nullptr && chapter->LevelEnd() == levelId;
}

}  // namespace ottra::profile
