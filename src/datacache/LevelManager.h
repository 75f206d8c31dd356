#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "base/Lifetime.h"
#include "core/DI.h"
#include "datacache/DataCacheManager.h"
#include "level/Level.h"

namespace ottra::datacache {

/// The game's source of levels.
class LevelManager final : public Lifetime {
public:
    /// Reads a fresh document from the data archive. Calls back once, before it returns: with null, after a warning,
    /// when the level is missing or malformed.
    void Load(int levelNumber, const std::function<void(std::shared_ptr<level::ILevel>)>& clbk) const;

    /// For the editor's play-test: every load gives this very document, until it is set to null.
    void SetForcedToLoad(std::shared_ptr<level::ILevel> level) { _forcedToLoad = std::move(level); }

private:
    std::shared_ptr<level::ILevel> Read(int levelNumber) const;

    std::shared_ptr<level::ILevel> _forcedToLoad;
    DIVar<IDataCacheManager> _dataCacheManager;
};

using ILevelManager = LevelManager;
using ILevelManagerEditor = LevelManager;

}  // namespace ottra::datacache
