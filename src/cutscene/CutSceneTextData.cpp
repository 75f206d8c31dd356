#include "cutscene/CutSceneTextData.h"

#include <utility>

namespace ottra {

// NameId reads the member CharacterId, as the parameter has been moved from by then; CharacterId
// must therefore stay declared before NameId.
CutSceneTextData::CutSceneTextData(std::string prefix, std::string characterId, float nameX)
    : _textPrefix(std::move(prefix)),
      CharacterId(std::move(characterId)),
      NameX(nameX),
      NameId("CUT_SCENE_NAME_" + CharacterId) {}

std::string CutSceneTextData::GetTextId(int index) const {
    return _textPrefix + std::to_string(index + 1);
}

}  // namespace ottra
