/*
 * Answers questions about levels, chapters and buildings by joining two sources: the progress node
 * of the profile, which holds the player's ids and stars, and the chapter table of the
 * configuration. The short getters forward to the progress node on each call and keep no copy, so
 * a change in the profile shows at the next question. The active boosts and the two events are
 * held in this object instead. Changes go through the handle from `GetWritable`, which works
 * inside the caller's transaction.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Lifetime.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "profile/IHarvestingManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/IGameProgressManager.h"
#include "profile/managers/VirtualGoodsManager.h"

namespace ottra::profile {

/// The game's progress, kept in the profile and read against the chapter table.
///
/// Once the last chapter has closed there is no current chapter. It then counts as having no buildings and as never
/// complete, and replayed levels keep their stars but open nothing.
class GameProgressManager final : public IGameProgressManager, public Lifetime {
public:
    // This and the destructor are defined out of line, because `_currentLevel` can only be
    // destroyed where `Level` is a complete type.
    GameProgressManager();
    // Callers hold references to the boosts and events kept here; a second object would have its
    // own and never notify them.
    GameProgressManager(const GameProgressManager&) = delete;
    GameProgressManager& operator=(const GameProgressManager&) = delete;
    ~GameProgressManager() override;

    const std::vector<model::eBoost>& ActiveBoosts() const override { return _activeBoosts; }
    const ILevelsProgressLevel& CurrentLevel() const override;
    const conf::IConfChapter* CurrentChapterConf() const override {
        return _conf->Chapters().GetChapter(CurrentChapterId());
    }
    int MaxOpenedLevelId() const override { return Progress().MaxOpenedLevelId(); }
    const Event<int>& OnUpdateMaxOpenedLevelId() const override { return _onUpdateMaxOpenedLevelId; }
    std::vector<ICompletedLevel*> CompletedLevels() const override { return Progress().CompletedLevels(); }
    ICompletedLevel* TryGetCompletedLevel(int levelId) const override {
        return Progress().TryGetCompletedLevel(levelId);
    }
    bool IsAllChaptersLevelComplete() const override;
    // Judged by what is left to build, so a chapter without buildings answers true.
    bool IsAllBuildingsBuilt() const override { return NotBuildBuildingsInCurrentChapter().empty(); }
    std::vector<std::string> BuiltBuildingsInCurrentChapter() const override {
        return Progress().BuiltBuildingsInCurrentChapter();
    }
    std::vector<std::string> NotBuildBuildingsInCurrentChapter() const override;
    bool IsBuildingBuilt(std::string_view id) const override { return Progress().IsBuildingBuilt(id); }
    bool IsDependencyBuildingBuilt(std::string_view id) const override;
    const Event<const std::string&>& OnBuild() const override { return _onBuild; }
    bool IsCanBuild(std::string_view id) const override;
    const conf::IConfBuilding* GetCurrentChapterBuildingConf(std::string_view id) const override;
    int CurrentChapterId() const override { return Progress().CurrentChapterId(); }
    int GetChapterId(int levelId) const override;
    int NeededPearlsToBuildAllBuildings() const override;
    int NeededGoldToBuildAllBuildings() const override;
    std::vector<const conf::IConfBuilding*> GetAllBuiltBuildings() const override;

    GameProgressWritable GetWritable(const IProfileWritable& profile) override;

private:
    class Level;
    class Writable;

    // Looked up afresh each time, so no reference to the node is kept between calls.
    IGameProgressProfile& Progress() const { return _profile->GameProgress(); }

    DIVar<IProfile> _profile;
    DIVar<conf::IConf> _conf;
    DIVar<IVirtualGoodsManager> _goods;
    DIVar<ICoinsManagerWritable> _coins;
    DIVar<IHarvestingManager> _harvesting;

    // The pointer is const, so this one object lasts as long as the manager and cannot be swapped
    // for another level.
    const std::unique_ptr<const Level> _currentLevel;
    std::vector<model::eBoost> _activeBoosts;
    Event<int> _onUpdateMaxOpenedLevelId;
    Event<const std::string&> _onBuild;
};

}  // namespace ottra::profile
