#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "conf/table/TableManager.h"

namespace ottra::conf {

enum class eBuildingReward { Free_Wild_Cards, Free_Undo, Free_Rounds, Coins };

constexpr auto EnumNames(eBuildingReward) {
    return NamesInOrder<eBuildingReward>("Free_Wild_Cards", "Free_Undo", "Free_Rounds", "Coins");
}

class ConfBuilding {
public:
    explicit ConfBuilding(const Row& row) : _row(row) {}

    std::string Id() const { return _row[0].Str(); }
    /// An unknown name warns and counts as `Free_Rounds`.
    eBuildingReward RewardType() const;
    int RewardCount() const { return _row[2].Int(); }
    /// In pearls.
    int Cost() const { return _row[3].Int(); }
    /// The building that must stand first; empty when there is none.
    std::string DependencyId() const { return _row[4].Str(); }

private:
    const Row& _row;
};

class ConfChapter {
public:
    ConfChapter(const Row& row, int levelStart, const Table& buildings);

    int ChapterId() const { return _row[0].Int(); }
    int LevelStart() const { return _levelStart; }
    /// The chapter's last level, not one beyond it.
    int LevelEnd() const { return _row[1].Int(); }
    /// Coins that every harvest gains once this chapter has closed.
    int VisitorBonus() const { return _row[2].Int(); }

    const std::vector<ConfBuilding>& Buildings() const { return _buildings; }
    /// Null when the chapter has no such building.
    const ConfBuilding* GetBuilding(std::string_view id) const;

private:
    const Row& _row;
    int _levelStart;
    std::vector<ConfBuilding> _buildings;
};

/// The tables "chapters" and "chapter_{id}". Chapters count from 1.
class ConfChapters {
public:
    explicit ConfChapters(const TableManager& tables);

    /// Null when there is no such chapter.
    const ConfChapter* GetChapter(int chapterId) const;
    int ChaptersCount() const { return static_cast<int>(_chapters.size()); }
    /// The first chapter whose range holds the level; null when none does.
    const ConfChapter* FindChapterOfLevel(int levelId) const;

private:
    std::map<int, ConfChapter> _chapters;
};

/// The table "no_way_wnd": what the pearls that are missing at the end of a chapter cost in coins.
class ConfNoWayWnd {
public:
    struct Exchange {
        int pearls;  ///< Sold in steps of this many,
        int coins;   ///< each at this price.
    };

    explicit ConfNoWayWnd(const TableManager& tables) : _chapters(tables["no_way_wnd"].ByIndex<int>("chapter")) {}

    /// Throws `ConfError` for a chapter without a row.
    Exchange GetChapter(int chapterId) const { return {_chapters[chapterId][1].Int(), _chapters[chapterId][2].Int()}; }

private:
    const TableIndex<int>& _chapters;
};

using IConfBuilding = ConfBuilding;
using IConfChapter = ConfChapter;
using IConfChapters = ConfChapters;
using IConfNoWayWnd = ConfNoWayWnd;

}  // namespace ottra::conf
