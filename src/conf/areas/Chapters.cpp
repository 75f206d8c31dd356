/*
 * Builds the chapters from their tables and finds them by id or by level. A chapter's first level
 * is not in its row but follows from the row before, so the order of the rows matters. Lookups
 * return pointers into the containers here, or null when nothing matches.
 */
#include "conf/areas/Chapters.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Numbers.h"
#include "conf/areas/KeyedValues.h"

namespace ottra::conf {

eBuildingReward ConfBuilding::RewardType() const {
    const std::string name = _row[1].Str();
    const auto reward = ParseEnum<eBuildingReward>(name);
    _row.Check(reward.has_value(), "ConfChapters.Building.RewardStrToEnum: unknown reward " + name);
    return reward.value_or(eBuildingReward::Free_Rounds);
}

ConfChapter::ConfChapter(const Row& row, int levelStart, const Table& buildings)
    : _row(row), _levelStart(levelStart), _buildings(WrapRows<ConfBuilding>(buildings)) {}

const ConfBuilding* ConfChapter::GetBuilding(std::string_view id) const {
    const auto found = std::ranges::find(_buildings, id, &ConfBuilding::Id);
    return found != _buildings.end() ? &*found : nullptr;
}

ConfChapters::ConfChapters(const TableManager& tables) {
    int levelStart = 1;
    for (const Row& row : tables["chapters"]) {
        const int id = row[0].Int();
        // try_emplace would keep an existing entry, so erasing first lets the last row with a
        // repeated id win.
        _chapters.erase(id);
        _chapters.try_emplace(id, row, levelStart, tables[fmt::format("chapter_{}", id)]);
        // Second-column values of 20 and 45 make the chapters start at levels 1 and 21, and a
        // third at 46.
        levelStart = WrappingAdd(row[1].Int(), 1);
    }
}

const ConfChapter* ConfChapters::GetChapter(int chapterId) const {
    const auto found = _chapters.find(chapterId);
    return found != _chapters.end() ? &found->second : nullptr;
}

const ConfChapter* ConfChapters::FindChapterOfLevel(int levelId) const {
    for (const auto& [id, chapter] : _chapters) {
        // Both ends belong to the chapter.
        if (levelId >= chapter.LevelStart() && levelId <= chapter.LevelEnd()) {
            return &chapter;
        }
    }
    return nullptr;
}

}  // namespace ottra::conf
