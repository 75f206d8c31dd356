/*
 * Hands out parsed levels from the opened data archive. A forced level, when set, replaces
 * whatever number is asked for.
 */
#include "datacache/LevelManager.h"

#include "base/Assert.h"

namespace ottra::datacache {

void LevelManager::Load(int levelNumber, const std::function<void(std::shared_ptr<level::ILevel>)>& clbk) const {
    auto level = _forcedToLoad ? _forcedToLoad : Read(levelNumber);
    if (clbk) {
        clbk(std::move(level));
    }
}

std::shared_ptr<level::ILevel> LevelManager::Read(int levelNumber) const {
    const auto file = _dataCacheManager->GetCachedFileData(LevelFileName(levelNumber));
    // A missing file warns and ends as a null level, which Load still passes on.
    if (!Assert::Check(file.has_value(), "Not found level {}", levelNumber)) {
        return nullptr;
    }
    return level::ParseLevel(levelNumber, AsText(*file));
}

}  // namespace ottra::datacache
