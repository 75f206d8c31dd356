#pragma once

#include <string>

namespace ottra {

/// One speaker of one cut scene: whose portrait it is, where the name plate goes and where the lines are.
struct CutSceneTextData {
    /// `prefix` is the scene's text prefix, as "CUT_SCENE_5_1_"; `characterId` the portrait's key.
    CutSceneTextData(std::string prefix, std::string characterId, float nameX);

    /// The text id of line `index` of the scene, counted from 0: the prefix and `index + 1`.
    std::string GetTextId(int index) const;

    std::string _textPrefix;
    std::string CharacterId;
    float NameX = 0;  ///< In the dialog box's units; negative on the left.
    std::string NameId;
};

}  // namespace ottra
