/*
 * Indexes the map's level buttons by number, passes their taps on as plain level numbers, and sets
 * each button's look from the player's progress. Waking fills the index and applies the first
 * state; later calls of `UpdateLevelsState` bring the buttons up to date over the given time.
 */
#include "map/MapLevelsMediator.h"

#include <stdexcept>
#include <string>

#include "engine/schema/Schema.h"

namespace ottra::map {

void MapLevelsMediator::MapLevelList::Describe(Schema<MapLevelList>& schema) {
    schema.Field("items", &MapLevelList::Items);
}

void MapLevelsMediator::Describe(Schema<MapLevelsMediator>& schema) {
    schema.Field("levelList", &MapLevelsMediator::_levelList);
}

void MapLevelsMediator::OnWake() {
    for (const Ref<MapLevel>& button : _levelList.Items) {
        // A later button with the same number takes the number's place, yet both go on telling of their taps.
        _levels[button->Level()] = Ref<IMapLevel>(button);
        button->OnLevelClick().Subscribe(this, [this](IMapLevel& level) { _onLevelClick.Raise(level.Level()); });
        button->OnDisabledLevelClick().Subscribe(
            this, [this](IMapLevel& level) { _onDisabledLevelClick.Raise(level.Level()); });
    }
    // Runs after the loop because it walks `_levels`; with 0 the open and locked looks are set
    // without a fade.
    UpdateLevelsState(0);
}

Vec2 MapLevelsMediator::GetLevelPointPoisition(int levelId) const {
    const auto found = _levels.find(levelId);
    if (found == _levels.end()) {
        throw std::out_of_range("The map has no button for level " + std::to_string(levelId));
    }
    return found->second->Position();
}

void MapLevelsMediator::UpdateLevelsState(float time) {
    const int last = _gameProgressManager->MaxOpenedLevelId();
    const auto completed = _gameProgressManager->CompletedLevels();
    for (const auto& [level, button] : _levels) {
        // With 7 as the highest opened level, buttons 1 to 7 open and 8 stays locked.
        button->Activate(last >= level, time);
        // Levels count from 1 and the list from 0: level 5 reads entry 4, so the list needs at
        // least 5 entries.
        if (static_cast<int>(completed.size()) >= level) {
            button->ShowStars(completed[level - 1]->StarsCount());
        }
    }
}

}  // namespace ottra::map
