/*
 * Keeps a cut scene's portraits by key and passes orders on to them. The calls for the whole stage
 * go through the map and skip portraits that no longer exist, while `SetEmotion` goes through
 * `Get`, which throws for a missing one.
 */
#include "cutscene/CutSceneCharacterManager.h"

#include <algorithm>
#include <stdexcept>

namespace ottra {

ICutSceneCharacter& CutSceneCharacterManager::Get(std::string_view characterName) const {
    const Ref<ICutSceneCharacter>* found = _characters.Find(characterName);
    // A portrait destroyed since it registered counts as missing.
    if (found == nullptr || !*found) {
        throw std::out_of_range("no portrait of " + std::string(characterName) + " in this cut scene");
    }
    return **found;
}

void CutSceneCharacterManager::Register(const std::string& name, Ref<ICutSceneCharacter> character) {
    _characters.Set(name, std::move(character));
}

void CutSceneCharacterManager::ShowCharacter(std::string_view name, const Keys& excludeCharacters) {
    for (const auto& [key, character] : _characters) {
        if (character && !IsStringInArray(key, excludeCharacters)) {
            // A name that matches no key brings them all in dark.
            character->Show(key != name);
        }
    }
}

void CutSceneCharacterManager::ToLight(std::string_view name, const Keys& excludeCharacters) {
    for (const auto& [key, character] : _characters) {
        // Excluded portraits keep the light they had, the named one too if it is on the list.
        if (!character || IsStringInArray(key, excludeCharacters)) {
            continue;
        }
        if (key == name) {
            character->ToLight();
        } else {
            character->ToDark();
        }
    }
}

void CutSceneCharacterManager::SetEmotion(std::string_view name, const std::string& emotion) {
    Get(name).SetEmotion(emotion);
}

void CutSceneCharacterManager::HideAllCharacters() {
    for (const auto& [key, character] : _characters) {
        if (character) {
            character->Hide();
        }
    }
}

bool CutSceneCharacterManager::IsStringInArray(std::string_view str, const Keys& arr) {
    return std::ranges::find(arr, str) != arr.end();
}

}  // namespace ottra
