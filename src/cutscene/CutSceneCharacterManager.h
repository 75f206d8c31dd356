#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "cutscene/CutSceneCharacter.h"
#include "engine/scene/Component.h"

namespace ottra {

/// The portraits of one cut scene by character key, in the order in which they woke. Every call that names
/// portraits to leave alone takes a list of keys, which may be empty.
class CutSceneCharacterManager final : public Component {
public:
    using Keys = std::vector<std::string>;

    /// Throws for a key without a portrait.
    ICutSceneCharacter& Get(std::string_view characterName) const;
    /// A second portrait under the same key takes the first one's place.
    void Register(const std::string& name, Ref<ICutSceneCharacter> character);
    /// Brings in every portrait that is not excluded: the named one lit, the others dark. One already on screen
    /// comes in anew.
    void ShowCharacter(std::string_view name, const Keys& excludeCharacters = {});
    /// Lights the named portrait and darkens every other one that is not excluded.
    void ToLight(std::string_view name, const Keys& excludeCharacters = {});
    /// Throws for a key without a portrait.
    void SetEmotion(std::string_view name, const std::string& emotion);
    void HideAllCharacters();

    static bool IsStringInArray(std::string_view str, const Keys& arr);

private:
    OrderedMap<std::string, Ref<ICutSceneCharacter>> _characters;
};

using ICutSceneCharacterManager = CutSceneCharacterManager;

}  // namespace ottra
