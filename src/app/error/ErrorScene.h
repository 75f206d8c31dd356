#pragma once

#include "engine/scene/Component.h"

namespace ottra::app {

/// Opens the error popup for the last fatal error: its message, or "Error #" and its code. The popup's button restarts
/// the game.
class ErrorSceneInitializer final : public Component {
private:
    void OnStart() override;
};

/// Restarts the whole game from the loading scene.
class ReloadButton final : public Component {
public:
    static void Describe(Schema<ReloadButton>& schema);

    void OnReloadClick();
};

}  // namespace ottra::app
