/*
 * Answers the game's questions about progress during a play-test from one level record held in
 * memory. ChangeCurrentLevel resets the record, CompleteCurrentLevel notes the stars and
 * MoveCurrentLevelToCompleted changes the state. Writers reach these through the object from
 * GetWritable, which works on this manager.
 */
#include "editor/level/GameProgressManagerEditor.h"

#include "conf/Conf.h"
#include "core/DI.h"

namespace ottra::editor::level {

/// The level in play: the first chapter's, and never its first or last level, so that no chapter opens or closes.
class GameProgressManagerEditor::LevelProgress final : public profile::ILevelsProgressLevel {
public:
    int LevelId() const override { return _levelId; }
    profile::eState State() const override { return _state; }
    int StarsCount() const override { return _starsCount; }

    int ChapterId() const override { return CHAPTER_ID; }
    bool IsFirstChapterLevel() const override { return false; }
    bool IsLastChapterLevel() const override { return false; }
    /// Null when the chapter table has no first chapter.
    const conf::IConfChapter* CurrentChapterConf() const override { return _conf->Chapters().GetChapter(CHAPTER_ID); }

    // Clears the state and stars too, so playing the same level again starts afresh.
    void Restart(int levelId) {
        _levelId = levelId;
        _state = profile::eState::NOT_STARTED;
        _starsCount = 0;
    }
    // Leaves the state alone: stars and completion arrive through separate calls.
    void SetStarsCount(int starsCount) { _starsCount = starsCount; }
    void SetCompleted() { _state = profile::eState::COMPLETED; }

private:
    // Reported until the first ChangeCurrentLevel.
    int _levelId = 1;
    profile::eState _state = profile::eState::NOT_STARTED;
    int _starsCount = 0;
    DIVar<conf::IConf> _conf;
};

GameProgressManagerEditor::GameProgressManagerEditor() : _levelProgress(std::make_unique<LevelProgress>()) {}

// Defined here because the unique pointer can only delete LevelProgress where that class is
// complete.
GameProgressManagerEditor::~GameProgressManagerEditor() = default;

const profile::ILevelsProgressLevel& GameProgressManagerEditor::CurrentLevel() const {
    return *_levelProgress;
}

const conf::IConfChapter* GameProgressManagerEditor::CurrentChapterConf() const {
    return _levelProgress->CurrentChapterConf();
}

// The level in play counts as the furthest one opened: with level 57 running the answer is 57.
int GameProgressManagerEditor::MaxOpenedLevelId() const {
    return _levelProgress->LevelId();
}

// The profile is ignored, so an empty one will do, as in EditorMediator.
profile::GameProgressWritable GameProgressManagerEditor::GetWritable(const profile::IProfileWritable& /*profile*/) {
    return profile::GameProgressWritable(*this);
}

void GameProgressManagerEditor::CompleteCurrentLevel(int starsCount) {
    _levelProgress->SetStarsCount(starsCount);
    // Boosts last until a level is completed; changing the level doesn't clear them.
    _boosts.clear();
}

void GameProgressManagerEditor::MoveCurrentLevelToCompleted() {
    _levelProgress->SetCompleted();
}

void GameProgressManagerEditor::ChangeCurrentLevel(int levelId) {
    _levelProgress->Restart(levelId);
}

// Nothing is ever built in a play-test. The caller's amount is overwritten with 0, whatever it
// held before.
bool GameProgressManagerEditor::TryToBuildAllBuildingsWithCoins(int& coins) {
    coins = 0;
    return false;
}

}  // namespace ottra::editor::level
