/*
 * Keeps the play-test boosts as flags in an insertion-ordered map, where a missing entry reads the
 * same as one switched off.
 */
#include "editor/level/EditorLevelSettings.h"

namespace ottra::editor::level {

std::vector<model::eBoost> EditorLevelSettings::Boosts() const {
    std::vector<model::eBoost> boosts;
    for (const auto& [boost, isEnabled] : _boosts) {
        if (isEnabled) {
            boosts.push_back(boost);
        }
    }
    return boosts;
}

bool EditorLevelSettings::GetBoost(model::eBoost boost) const {
    const bool* isEnabled = _boosts.Find(boost);
    return isEnabled != nullptr && *isEnabled;
}

void EditorLevelSettings::SetBoost(model::eBoost boost, bool isEnable) {
    // A known boost is changed in place, so switching it off and on again keeps its position in
    // the list that Boosts returns.
    if (bool* isEnabled = _boosts.Find(boost)) {
        *isEnabled = isEnable;
    } else {
        _boosts.Add(boost, isEnable);
    }
}

}  // namespace ottra::editor::level
