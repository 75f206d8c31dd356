#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/view/hud/IGameUI.h"

namespace ottra {
class GameResolutionOffset;
}

namespace ottra::game {

class UIPanel;

/// Slides every panel of the level's head-up display, and the screen-edge groups that go with them.
class GameUI final : public Component, public IGameUI {
public:
    static void Describe(Schema<GameUI>& schema);

    void Show(float time) override;
    void Hide(float time) override;

private:
    std::vector<Ref<UIPanel>> _panels;
    std::vector<Ref<GameResolutionOffset>> _gameResolutionOffsets;
};

}  // namespace ottra::game
