#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Lifetime.h"
#include "profile/managers/IGameProgressManager.h"

namespace ottra::editor::level {

/// The progress that a play-test from the editor runs on, in place of the player's: one current level in chapter 1,
/// no buildings and nothing completed. It lives for the process and stores nothing, so no profile is needed to change
/// it; the game's calls on it change the level in play and the boosts, and nothing else.
class GameProgressManagerEditor final : public profile::IGameProgressManager,
                                        public profile::IGameProgressManagerWritable,
                                        public Lifetime {
public:
    GameProgressManagerEditor();
    GameProgressManagerEditor(const GameProgressManagerEditor&) = delete;
    GameProgressManagerEditor& operator=(const GameProgressManagerEditor&) = delete;
    ~GameProgressManagerEditor() override;

    const std::vector<model::eBoost>& ActiveBoosts() const override { return _boosts; }
    const profile::ILevelsProgressLevel& CurrentLevel() const override;
    const conf::IConfChapter* CurrentChapterConf() const override;
    int MaxOpenedLevelId() const override;
    /// Never raised.
    const Event<int>& OnUpdateMaxOpenedLevelId() const override { return _onUpdateMaxOpenedLevelId; }
    std::vector<profile::ICompletedLevel*> CompletedLevels() const override { return {}; }
    profile::ICompletedLevel* TryGetCompletedLevel(int /*levelId*/) const override { return nullptr; }
    bool IsAllChaptersLevelComplete() const override { return false; }
    bool IsAllBuildingsBuilt() const override { return false; }
    std::vector<std::string> BuiltBuildingsInCurrentChapter() const override { return {}; }
    std::vector<std::string> NotBuildBuildingsInCurrentChapter() const override { return {}; }
    bool IsBuildingBuilt(std::string_view /*id*/) const override { return false; }
    bool IsDependencyBuildingBuilt(std::string_view /*id*/) const override { return true; }
    /// Never raised.
    const Event<const std::string&>& OnBuild() const override { return _onBuild; }
    bool IsCanBuild(std::string_view /*id*/) const override { return false; }
    const conf::IConfBuilding* GetCurrentChapterBuildingConf(std::string_view /*id*/) const override { return nullptr; }
    int CurrentChapterId() const override { return CHAPTER_ID; }
    int GetChapterId(int /*levelId*/) const override { return CHAPTER_ID; }
    int NeededPearlsToBuildAllBuildings() const override { return 0; }
    int NeededGoldToBuildAllBuildings() const override { return 0; }
    std::vector<const conf::IConfBuilding*> GetAllBuiltBuildings() const override { return {}; }
    /// This same object, whatever the profile: it may be none.
    profile::GameProgressWritable GetWritable(const profile::IProfileWritable& profile) override;

    void UseBoosts(std::vector<model::eBoost> boosts) override { _boosts = std::move(boosts); }
    void CompleteCurrentLevel(int starsCount) override;
    void MoveCurrentLevelToCompleted() override;
    void ChangeCurrentLevel(int levelId) override;
    void IncLevelStartCounter() override {}
    bool TryToBuildBuilding(const std::string& /*id*/) override { return false; }
    bool TryToBuildAllBuildingsWithCoins(int& coins) override;
    void CompleteCurrentChapterAndOpenNew() override {}

private:
    class LevelProgress;

    /// Every level of a play-test counts as this chapter's.
    static constexpr int CHAPTER_ID = 1;

    const std::unique_ptr<LevelProgress> _levelProgress;
    std::vector<model::eBoost> _boosts;
    Event<int> _onUpdateMaxOpenedLevelId;
    Event<const std::string&> _onBuild;
};

}  // namespace ottra::editor::level
