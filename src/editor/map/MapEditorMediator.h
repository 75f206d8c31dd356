#pragma once

#include "editor/map/MapEditorBehaviour.h"

namespace ottra::editor::map {

/// Keeps the field grid as wide as the curves reach.
class MapEditorMediator final : public MapEditorBehaviour {
private:
    void OnFrame() override;
};

}  // namespace ottra::editor::map
