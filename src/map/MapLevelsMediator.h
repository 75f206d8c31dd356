#pragma once

#include <map>
#include <vector>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "map/IMapLevel.h"
#include "map/MapLevel.h"
#include "profile/managers/IGameProgressManager.h"

namespace ottra::map {

/// The registry of the map's level buttons: it keeps their looks in line with the player's progress and passes their
/// taps on by level number.
class MapLevelsMediator final : public Component, public IMapLevelsMediator {
public:
    /// The buttons of the map; the layout may list some, and the map's builder adds the rest before this wakes.
    struct MapLevelList {
        static void Describe(Schema<MapLevelList>& schema);
        std::vector<Ref<MapLevel>> Items;
    };

    static void Describe(Schema<MapLevelsMediator>& schema);

    void AddLevel(Ref<MapLevel> level) { _levelList.Items.push_back(std::move(level)); }

    Vec2 GetLevelPointPoisition(int levelId) const override;
    bool LevelExist(int levelId) const override { return _levels.contains(levelId); }
    void UpdateLevelsState(float time) override;
    void SendLevelClick(int levelId) override { _onLevelClick.Raise(levelId); }
    int LevelCount() const override { return static_cast<int>(_levels.size()); }
    const Event<int>& OnLevelClick() const override { return _onLevelClick; }
    const Event<int>& OnDisabledLevelClick() const override { return _onDisabledLevelClick; }

private:
    void OnWake() override;

    MapLevelList _levelList;
    std::map<int, Ref<IMapLevel>> _levels;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    Event<int> _onLevelClick;
    Event<int> _onDisabledLevelClick;
};

}  // namespace ottra::map
