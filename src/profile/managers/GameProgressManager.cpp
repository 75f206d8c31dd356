/*
 * Combines the player's progress with the configuration to answer questions about levels, chapters
 * and buildings, and changes that progress within a transaction. `Level` is a live view of the
 * current level, while `Writable` carries the caller's right to change and turns to the manager
 * for lookups and prices. Buildings cost pearls, and missing pearls can be paid for with coins.
 * The active boosts and the events belong to the manager, so they outlast any single `Writable`.
 */
#include "profile/managers/GameProgressManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/Assert.h"
#include "base/Numbers.h"
#include "base/Ref.h"

namespace ottra::profile {

/// The profile's current level, read afresh on every call, so that it follows changes and a reloaded profile.
class GameProgressManager::Level final : public ILevelsProgressLevel {
public:
    explicit Level(const GameProgressManager& manager) : _manager(manager) {}

    int LevelId() const override { return Record().LevelId(); }
    eState State() const override { return Record().State(); }
    int StarsCount() const override { return Record().StarsCount(); }

    int ChapterId() const override;
    bool IsFirstChapterLevel() const override;
    bool IsLastChapterLevel() const override;
    const conf::IConfChapter* CurrentChapterConf() const override { return Chapters().GetChapter(ChapterId()); }

private:
    ILevelsProgressLevelProfile& Record() const { return _manager.Progress().CurrentLevel(); }
    const conf::IConfChapters& Chapters() const { return _manager._conf->Chapters(); }
    bool IsBoundOfAChapter(int (conf::IConfChapter::*bound)() const, std::string_view caller) const;

    // A plain reference is enough, because the manager owns this object through `_currentLevel`.
    const GameProgressManager& _manager;
};

/// The changes within one transaction, over the profile that it was given.
class GameProgressManager::Writable final : public IGameProgressManagerWritable {
public:
    Writable(GameProgressManager& manager, IProfileWritable profile)
        : _manager(&manager), _profile(std::move(profile)) {}

    void UseBoosts(std::vector<model::eBoost> boosts) override { _manager->_activeBoosts = std::move(boosts); }
    void CompleteCurrentLevel(int starsCount) override;
    void MoveCurrentLevelToCompleted() override;
    void ChangeCurrentLevel(int levelId) override { _profile.GameProgress().ChangeCurrentLevel(levelId); }
    void IncLevelStartCounter() override { _profile.GameProgress().IncLevelStartCounter(); }
    bool TryToBuildBuilding(const std::string& id) override;
    bool TryToBuildAllBuildingsWithCoins(int& coins) override;
    void CompleteCurrentChapterAndOpenNew() override;

private:
    void OpenLevel(int levelId) const;
    void GrantReward(const conf::IConfBuilding& building) const;
    IVirtualGoodsManagerWritable Goods() const { return _manager->_goods->GetWritable(_profile); }

    Ref<GameProgressManager> _manager;
    IProfileWritable _profile;
};

GameProgressManager::GameProgressManager() : _currentLevel(std::make_unique<Level>(*this)) {}

GameProgressManager::~GameProgressManager() = default;

const ILevelsProgressLevel& GameProgressManager::CurrentLevel() const {
    return *_currentLevel;
}

// A level that belongs to no chapter fails the check and counts as chapter 1, so the caller gets
// an id either way.
int GameProgressManager::GetChapterId(int levelId) const {
    const conf::IConfChapter* chapter = _conf->Chapters().FindChapterOfLevel(levelId);
    Assert::Check(chapter != nullptr, "GameProgressManager.GetChapterId: can't find chapter for level {}", levelId);
    return chapter != nullptr ? chapter->ChapterId() : 1;
}

// Opening the chapter's last level is not enough; it must be completed too. In a chapter of levels
// 11 to 20, the answer stays false while 20 is open but unfinished.
bool GameProgressManager::IsAllChaptersLevelComplete() const {
    const conf::IConfChapter* chapter = CurrentChapterConf();
    return chapter != nullptr && MaxOpenedLevelId() == chapter->LevelEnd() &&
           TryGetCompletedLevel(MaxOpenedLevelId()) != nullptr;
}

const conf::IConfBuilding* GameProgressManager::GetCurrentChapterBuildingConf(std::string_view id) const {
    const conf::IConfChapter* chapter = CurrentChapterConf();
    return chapter != nullptr ? chapter->GetBuilding(id) : nullptr;
}

bool GameProgressManager::IsDependencyBuildingBuilt(std::string_view id) const {
    const conf::IConfBuilding* building = GetCurrentChapterBuildingConf(id);
    if (!Assert::Check(building != nullptr, "GameProgressMaanger.IsDependencyBuildingBuilt: unknown id {}", id)) {
        return false;
    }
    // An empty id means that the building depends on nothing. Only the direct dependency is looked
    // up, not the chain behind it.
    return building->DependencyId().empty() || IsBuildingBuilt(building->DependencyId());
}

// Looks only at the current chapter and the pearls. The dependency is a separate question,
// answered by `IsDependencyBuildingBuilt`.
bool GameProgressManager::IsCanBuild(std::string_view id) const {
    const conf::IConfBuilding* building = GetCurrentChapterBuildingConf(id);
    return building != nullptr && _goods->Pearls().Value() >= building->Cost();
}

std::vector<std::string> GameProgressManager::NotBuildBuildingsInCurrentChapter() const {
    std::vector<std::string> ids;
    if (const conf::IConfChapter* chapter = CurrentChapterConf()) {
        for (const conf::IConfBuilding& building : chapter->Buildings()) {
            // The count drops repeated ids, so a building listed twice is priced and built once.
            if (!IsBuildingBuilt(building.Id()) && std::ranges::count(ids, building.Id()) == 0) {
                ids.push_back(building.Id());
            }
        }
    }
    return ids;
}

std::vector<const conf::IConfBuilding*> GameProgressManager::GetAllBuiltBuildings() const {
    std::vector<const conf::IConfBuilding*> buildings;
    // Earlier chapters count as fully built and are taken whole from the configuration; only the
    // current one is read from the progress. In chapter 3, all buildings of chapters 1 and 2 come
    // first, then those built in 3.
    for (int id = 1; id < CurrentChapterId(); ++id) {
        const conf::IConfChapter* chapter = _conf->Chapters().GetChapter(id);
        if (chapter == nullptr) {
            break;
        }
        for (const conf::IConfBuilding& building : chapter->Buildings()) {
            buildings.push_back(&building);
        }
    }
    for (const std::string& id : BuiltBuildingsInCurrentChapter()) {
        const conf::IConfBuilding* building = GetCurrentChapterBuildingConf(id);
        if (Assert::Check(building != nullptr, "")) {
            buildings.push_back(building);
        }
    }
    return buildings;
}

int GameProgressManager::NeededPearlsToBuildAllBuildings() const {
    int pearls = 0;
    for (const std::string& id : NotBuildBuildingsInCurrentChapter()) {
        // The ids were just taken from the current chapter's own buildings, so the lookup is not
        // checked for null.
        pearls = WrappingAdd(pearls, GetCurrentChapterBuildingConf(id)->Cost());
    }
    return pearls;
}

int GameProgressManager::NeededGoldToBuildAllBuildings() const {
    const int missing = WrappingSubtract(NeededPearlsToBuildAllBuildings(), _goods->Pearls().Value());
    if (missing <= 0 || CurrentChapterConf() == nullptr) {
        return 0;
    }
    // Pearls are sold in whole steps, so the number of steps is rounded up. If 25 pearls are
    // missing and a step gives 10 for 100 coins, 2.5 becomes 3 steps and the price is 300.
    const auto step = _conf->NoWayWnd().GetChapter(CurrentChapterId());
    const int steps = CeilToInt(static_cast<float>(missing) / static_cast<float>(step.pearls));
    return TruncateToInt(static_cast<double>(steps) * step.coins);
}

// The result holds a copy of the right to change, so its profile changes work only while the
// transaction is open.
GameProgressWritable GameProgressManager::GetWritable(const IProfileWritable& profile) {
    return GameProgressWritable(std::make_shared<Writable>(*this, profile));
}

int GameProgressManager::Level::ChapterId() const {
    const conf::IConfChapter* chapter = Chapters().FindChapterOfLevel(LevelId());
    Assert::Check(chapter != nullptr, "GameProgressManager.ChapterId: can't find level's chapter {}", LevelId());
    return chapter != nullptr ? chapter->ChapterId() : 1;
}

bool GameProgressManager::Level::IsFirstChapterLevel() const {
    return IsBoundOfAChapter(&conf::IConfChapter::LevelStart, "IsFirstChapterLevel");
}

bool GameProgressManager::Level::IsLastChapterLevel() const {
    return IsBoundOfAChapter(&conf::IConfChapter::LevelEnd, "IsLastChapterLevel");
}

// Compares the current level with the start or the end of each chapter, whichever getter `bound`
// points to. With chapters of levels 1 to 10 and 11 to 20, level 11 matches a start and level 20
// an end. Chapter ids run from 1 to the count inclusive, and an id without a chapter is reported
// and skipped.
bool GameProgressManager::Level::IsBoundOfAChapter(int (conf::IConfChapter::*bound)() const,
                                                   std::string_view caller) const {
    const conf::IConfChapters& chapters = Chapters();
    for (int id = 1; id <= chapters.ChaptersCount(); ++id) {
        const conf::IConfChapter* chapter = chapters.GetChapter(id);
        if (!Assert::Check(chapter != nullptr, "GameProgressManager.{}: incorrect chapter {}", caller, id)) {
            continue;
        }
        if ((chapter->*bound)() == LevelId()) {
            return true;
        }
    }
    return false;
}

void GameProgressManager::Writable::CompleteCurrentLevel(int starsCount) {
    _profile.GameProgress().CompleteCurrentLevel(starsCount);
    // The boosts were chosen for the level just finished and must not carry over to the next.
    _manager->_activeBoosts.clear();
}

void GameProgressManager::Writable::MoveCurrentLevelToCompleted() {
    _profile.GameProgress().MoveCurrentLevelToCompleted();

    const int levelId = _manager->CurrentLevel().LevelId();
    const conf::IConfChapter* chapter = _manager->CurrentChapterConf();
    // The next level opens only from the highest opened one, and never past the chapter's end. In
    // a chapter of levels 11 to 20 with 14 the highest, finishing 14 opens 15, while replaying 12
    // opens nothing. After 20, `CompleteCurrentChapterAndOpenNew` has to open the way.
    if (chapter != nullptr && levelId < chapter->LevelEnd() && levelId == _manager->MaxOpenedLevelId()) {
        OpenLevel(levelId + 1);
    }
}

bool GameProgressManager::Writable::TryToBuildBuilding(const std::string& id) {
    if (!_manager->IsCanBuild(id)) {
        return false;
    }

    // `IsCanBuild` has just found this building in the current chapter, so the pointer is not
    // null.
    const conf::IConfBuilding& building = *_manager->GetCurrentChapterBuildingConf(id);
    Goods().Pearls().Increase(UpdatableValueInt::Inv(building.Cost()));
    _profile.GameProgress().BuildBuilding(id);
    GrantReward(building);
    // Raised last, so that listeners find the pearls spent, the building recorded and the reward
    // granted.
    _manager->_onBuild.Raise(id);
    return true;
}

bool GameProgressManager::Writable::TryToBuildAllBuildingsWithCoins(int& coins) {
    // Stays 0 unless coins are really spent, also when the answer is false.
    coins = 0;
    const int neededPearls = _manager->NeededPearlsToBuildAllBuildings();
    if (_manager->_goods->Pearls().Value() < neededPearls) {
        const int price = _manager->NeededGoldToBuildAllBuildings();
        ICoinsManagerWritable& purse = *_manager->_coins;
        // The balance is compared here first because `CoinsTryDec` would answer a shortage by
        // offering the shop; this way the call just returns false.
        if (purse.Coins().Value() < price || !purse.CoinsTryDec(price, eConsDecCategory::BUILD_BUILDINGS, _profile)) {
            return false;
        }
        coins = price;
        // Set to the exact total, so the surplus from rounding up to whole steps is not credited.
        // With 15 pearls and a total of 40, three steps of 10 would make 45, but the player gets
        // 40, which the loop below spends.
        Goods().Pearls().SetValue(neededPearls);
    }

    // The list of ids is a copy made before the first building goes up, so building does not
    // disturb the loop.
    for (const std::string& id : _manager->NotBuildBuildingsInCurrentChapter()) {
        TryToBuildBuilding(id);
    }
    return true;
}

void GameProgressManager::Writable::CompleteCurrentChapterAndOpenNew() {
    _profile.GameProgress().CompleteCurrentChapterAndOpenNew();
    // Looked up after the progress has moved on, so this is the chapter that is current now. If
    // there is none, no level is opened and no harvesting update is sent.
    if (const conf::IConfChapter* chapter = _manager->CurrentChapterConf()) {
        OpenLevel(chapter->LevelStart());
        _manager->_harvesting->GetWritable(_profile)->SendUpdateCoins();
    }
}

void GameProgressManager::Writable::OpenLevel(int levelId) const {
    _profile.GameProgress().SetMaxOpenedLevelId(levelId);
    // Raised after the new maximum is written, so that a listener reading the progress sees it.
    _manager->_onUpdateMaxOpenedLevelId.Raise(levelId);
}

void GameProgressManager::Writable::GrantReward(const conf::IConfBuilding& building) const {
    const int count = building.RewardCount();
    switch (building.RewardType()) {
        case conf::eBuildingReward::Free_Wild_Cards: Goods().FreeWilds().Increase(count); break;
        case conf::eBuildingReward::Free_Undo: Goods().FreeUndo().Increase(count); break;
        case conf::eBuildingReward::Free_Rounds: Goods().FreeRounds().Increase(count); break;
        // Coins go through their manager with the same right to change, so they belong to the same
        // transaction as the building.
        case conf::eBuildingReward::Coins: _manager->_coins->CoinsInc(count, _profile); break;
    }
}

}  // namespace ottra::profile
