#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Lifetime.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "profile/IHarvestingManager.h"
#include "profile/ProfileTransaction.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/VirtualGoodsManager.h"

namespace ottra::profile {

/// Where the player stands: levels, chapters and the buildings of the current chapter.
///
/// Once the last chapter has closed there is no current chapter. It then counts as having no buildings and as never
/// complete, and replayed levels keep their stars but open nothing.
class GameProgressManager final : public Lifetime {
public:
    class Level;
    class Writable;

    /// Chosen for the coming level; kept through a loss, emptied by a win, and never saved.
    const std::vector<model::eBoost>& ActiveBoosts() const { return _activeBoosts; }

    /// The level being played, or about to be.
    Level CurrentLevel() const;
    int MaxOpenedLevelId() const { return Progress().MaxOpenedLevelId(); }
    const Event<int>& OnUpdateMaxOpenedLevelId() const { return _onUpdateMaxOpenedLevelId; }
    /// Level 1 comes first.
    std::vector<ICompletedLevel*> CompletedLevels() const { return Progress().CompletedLevels(); }
    /// Null for a level that was never completed.
    ICompletedLevel* TryGetCompletedLevel(int levelId) const { return Progress().TryGetCompletedLevel(levelId); }

    int CurrentChapterId() const { return Progress().CurrentChapterId(); }
    /// Null once the last chapter has closed.
    const conf::IConfChapter* CurrentChapterConf() const { return _conf->Chapters().GetChapter(CurrentChapterId()); }
    /// Warns and gives 1 for a level outside every chapter.
    int GetChapterId(int levelId) const;
    /// Whether the last level of the current chapter is completed.
    bool IsAllChaptersLevelComplete() const;

    /// Null when the current chapter has no such building.
    const conf::IConfBuilding* GetCurrentChapterBuildingConf(std::string_view id) const;
    bool IsBuildingBuilt(std::string_view id) const { return Progress().IsBuildingBuilt(id); }
    /// Also true for a building that needs no other.
    bool IsDependencyBuildingBuilt(std::string_view id) const;
    /// Whether the pearls suffice. It may be built already, or still wait for another.
    bool IsCanBuild(std::string_view id) const;
    const Event<const std::string&>& OnBuild() const { return _onBuild; }

    std::vector<std::string> BuiltBuildingsInCurrentChapter() const {
        return Progress().BuiltBuildingsInCurrentChapter();
    }
    /// In table order.
    std::vector<std::string> NotBuildBuildingsInCurrentChapter() const;
    bool IsAllBuildingsBuilt() const { return NotBuildBuildingsInCurrentChapter().empty(); }
    /// All those of the earlier chapters, then the current chapter's in the order built.
    std::vector<const conf::IConfBuilding*> GetAllBuiltBuildings() const;

    /// The full price of the unbuilt ones, whatever the player holds.
    int NeededPearlsToBuildAllBuildings() const;
    /// The price of the pearls that the player lacks for that.
    int NeededGoldToBuildAllBuildings() const;

    Writable GetWritable(const IProfileWritable& profile);

private:
    IGameProgressProfile& Progress() const { return _profile->GameProgress(); }

    DIVar<IProfile> _profile;
    DIVar<conf::IConf> _conf;
    DIVar<IVirtualGoodsManager> _goods;
    DIVar<ICoinsManagerWritable> _coins;
    DIVar<IHarvestingManager> _harvesting;

    std::vector<model::eBoost> _activeBoosts;
    Event<int> _onUpdateMaxOpenedLevelId;
    Event<const std::string&> _onBuild;
};

/// The profile's current level with its place among the chapters. It follows the profile: keep the id, not this.
class GameProgressManager::Level {
public:
    Level(ILevelsProgressLevelProfile& record, const conf::IConfChapters& chapters)
        : _record(record), _chapters(chapters) {}

    int LevelId() const { return _record.LevelId(); }
    eState State() const { return _record.State(); }
    int StarsCount() const { return _record.StarsCount(); }

    /// Warns and gives 1 for a level outside every chapter.
    int ChapterId() const;
    const conf::IConfChapter* CurrentChapterConf() const { return _chapters.GetChapter(ChapterId()); }
    bool IsFirstChapterLevel() const;
    bool IsLastChapterLevel() const;

private:
    bool IsBoundOfAChapter(int (conf::IConfChapter::*bound)() const, std::string_view caller) const;

    ILevelsProgressLevelProfile& _record;
    const conf::IConfChapters& _chapters;
};

/// Changes the progress within one transaction. The manager's events are raised at once, before the save.
class GameProgressManager::Writable {
public:
    Writable(GameProgressManager& manager, IProfileWritable profile)
        : _manager(&manager), _profile(std::move(profile)) {}

    void UseBoosts(std::vector<model::eBoost> boosts) const { _manager->_activeBoosts = std::move(boosts); }
    void IncLevelStartCounter() const { _profile.GameProgress().IncLevelStartCounter(); }

    // A won level takes these three in turn: the first in the level, the others back on the map.
    void CompleteCurrentLevel(int starsCount) const;
    /// Books the stars, and opens the next level unless the chapter ends here.
    void MoveCurrentLevelToCompleted() const;
    void ChangeCurrentLevel(int levelId) const { _profile.GameProgress().ChangeCurrentLevel(levelId); }

    /// Pays the pearls and grants the building's reward. Checks only `IsCanBuild`.
    bool TryToBuildBuilding(const std::string& id) const;
    /// Buys the missing pearls and builds all that is left. `coins` is set to what was paid. Never opens the shop.
    bool TryToBuildAllBuildingsWithCoins(int& coins) const;

    void CompleteCurrentChapterAndOpenNew() const;

private:
    void OpenLevel(int levelId) const;
    void GrantReward(const conf::IConfBuilding& building) const;
    IVirtualGoodsManagerWritable Goods() const { return _manager->_goods->GetWritable(_profile); }

    Ref<GameProgressManager> _manager;
    IProfileWritable _profile;
};

using IGameProgressManager = GameProgressManager;
using IGameProgressManagerWritable = GameProgressManager::Writable;
using ILevelsProgressLevel = GameProgressManager::Level;

}  // namespace ottra::profile
