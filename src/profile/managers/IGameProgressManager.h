#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "conf/areas/Chapters.h"
#include "model/special/Vocabulary.h"
#include "profile/ProfileTransaction.h"
#include "profile/nodes/ProgressNodes.h"

namespace ottra::profile {

/// A level and its place among the chapters.
class ILevelsProgressLevel {
public:
    virtual ~ILevelsProgressLevel() = default;

    virtual int LevelId() const = 0;
    virtual eState State() const = 0;
    /// Of the last completion.
    virtual int StarsCount() const = 0;

    virtual int ChapterId() const = 0;
    virtual bool IsFirstChapterLevel() const = 0;
    virtual bool IsLastChapterLevel() const = 0;
    /// The row of `ChapterId`.
    virtual const conf::IConfChapter* CurrentChapterConf() const = 0;
};

/// Changes the progress within the caller's transaction. Events are raised at once, before the save.
class IGameProgressManagerWritable {
public:
    virtual ~IGameProgressManagerWritable() = default;

    /// For the coming level only; never saved.
    virtual void UseBoosts(std::vector<model::eBoost> boosts) = 0;
    // A won level takes these three in turn: the first in the level, the others back on the map.
    virtual void CompleteCurrentLevel(int starsCount) = 0;
    /// Books the stars, and opens the next level unless the chapter ends here.
    virtual void MoveCurrentLevelToCompleted() = 0;
    /// Not started and without stars.
    virtual void ChangeCurrentLevel(int levelId) = 0;
    virtual void IncLevelStartCounter() = 0;
    /// Pays the pearls and grants the building's reward. Checks only `IsCanBuild`.
    virtual bool TryToBuildBuilding(const std::string& id) = 0;
    /// Buys the missing pearls and builds all that is left. `coins` is set to what was paid. Never opens the shop.
    virtual bool TryToBuildAllBuildingsWithCoins(int& coins) = 0;
    virtual void CompleteCurrentChapterAndOpenNew() = 0;
};

/// What `IGameProgressManager::GetWritable` hands out: a write side used as a value, for as long as the transaction
/// that it was given lasts.
///
///     _gameProgressManager->GetWritable(transaction).ChangeCurrentLevel(next);
class GameProgressWritable final {
public:
    /// Over a write side that outlives the handle.
    explicit GameProgressWritable(IGameProgressManagerWritable& target) : _target(&target) {}
    /// Over one made for this handle, which its copies share.
    explicit GameProgressWritable(std::shared_ptr<IGameProgressManagerWritable> made)
        : _made(std::move(made)), _target(_made.get()) {}

    void UseBoosts(std::vector<model::eBoost> boosts) const { _target->UseBoosts(std::move(boosts)); }
    void CompleteCurrentLevel(int starsCount) const { _target->CompleteCurrentLevel(starsCount); }
    void MoveCurrentLevelToCompleted() const { _target->MoveCurrentLevelToCompleted(); }
    void ChangeCurrentLevel(int levelId) const { _target->ChangeCurrentLevel(levelId); }
    void IncLevelStartCounter() const { _target->IncLevelStartCounter(); }
    bool TryToBuildBuilding(const std::string& id) const { return _target->TryToBuildBuilding(id); }
    bool TryToBuildAllBuildingsWithCoins(int& coins) const { return _target->TryToBuildAllBuildingsWithCoins(coins); }
    void CompleteCurrentChapterAndOpenNew() const { _target->CompleteCurrentChapterAndOpenNew(); }

private:
    std::shared_ptr<IGameProgressManagerWritable> _made;
    IGameProgressManagerWritable* _target;
};

/// Where the player stands: levels, chapters and the buildings of the current chapter. The game's is
/// `GameProgressManager`, over the profile; the level editor puts a stand-in of its own in its place.
class IGameProgressManager {
public:
    virtual ~IGameProgressManager() = default;

    /// Chosen for the coming level; kept through a loss and emptied by a win.
    virtual const std::vector<model::eBoost>& ActiveBoosts() const = 0;
    /// The level being played, or about to be. It follows the progress: keep the id, not the reference.
    virtual const ILevelsProgressLevel& CurrentLevel() const = 0;
    /// Null when the current chapter has no row, as once the last chapter has closed.
    virtual const conf::IConfChapter* CurrentChapterConf() const = 0;
    virtual int MaxOpenedLevelId() const = 0;
    /// With the new highest opened level.
    virtual const Event<int>& OnUpdateMaxOpenedLevelId() const = 0;
    /// Level 1 comes first.
    virtual std::vector<ICompletedLevel*> CompletedLevels() const = 0;
    /// Null for a level that was never completed.
    virtual ICompletedLevel* TryGetCompletedLevel(int levelId) const = 0;
    /// Whether the last level of the current chapter is open and completed.
    virtual bool IsAllChaptersLevelComplete() const = 0;
    virtual bool IsAllBuildingsBuilt() const = 0;
    /// In the order built.
    virtual std::vector<std::string> BuiltBuildingsInCurrentChapter() const = 0;
    /// In table order.
    virtual std::vector<std::string> NotBuildBuildingsInCurrentChapter() const = 0;
    virtual bool IsBuildingBuilt(std::string_view id) const = 0;
    /// Also true for a building that needs no other.
    virtual bool IsDependencyBuildingBuilt(std::string_view id) const = 0;
    /// With the id of the building just built.
    virtual const Event<const std::string&>& OnBuild() const = 0;
    /// Whether the pearls suffice. It may be built already, or still wait for another.
    virtual bool IsCanBuild(std::string_view id) const = 0;
    /// Null when the current chapter has no such building.
    virtual const conf::IConfBuilding* GetCurrentChapterBuildingConf(std::string_view id) const = 0;
    virtual int CurrentChapterId() const = 0;
    /// Warns and gives 1 for a level outside every chapter.
    virtual int GetChapterId(int levelId) const = 0;
    /// The full price of the unbuilt ones, whatever the player holds.
    virtual int NeededPearlsToBuildAllBuildings() const = 0;
    /// The price of the pearls that the player lacks for that.
    virtual int NeededGoldToBuildAllBuildings() const = 0;
    /// All those of the earlier chapters, then the current chapter's in the order built.
    virtual std::vector<const conf::IConfBuilding*> GetAllBuiltBuildings() const = 0;

    virtual GameProgressWritable GetWritable(const IProfileWritable& profile) = 0;
};

}  // namespace ottra::profile
