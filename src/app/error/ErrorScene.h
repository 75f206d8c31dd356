#pragma once

#include "engine/scene/Component.h"

namespace ottra {
class Label;
}

namespace ottra::app {

/// Puts the last fatal error on the error scene's panel: its message, or "Error #" and its code.
class ErrorSceneInitializer final : public Component {
public:
    static void Describe(Schema<ErrorSceneInitializer>& schema);

private:
    void OnStart() override;

    Ref<Label> _message;
    Ref<SceneObject> _panel;  ///< Shown only when there is an error to tell.
};

/// Restarts the whole game from the loading scene.
class ReloadButton final : public Component {
public:
    static void Describe(Schema<ReloadButton>& schema);

    void OnReloadClick();
};

}  // namespace ottra::app
