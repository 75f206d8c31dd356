#pragma once

#include <string_view>

#include "engine/draw/Drawable.h"

namespace ottra::editor::map {

class DrawUtils;
class MapEditorContext;

/// The base of the builder's components: they find each other through the scene's context, and those that show
/// something draw it for the builder's view camera alone.
class MapEditorBehaviour : public Drawable {
public:
    /// The camera that the builder's debug drawing is for.
    static constexpr std::string_view SCENE_CAMERA = "SceneCamera";

    /// The scene's live context; null while there is none.
    static MapEditorContext* Context();

protected:
    /// Called after the view camera has drawn what lies under this object, in the object's own space.
    virtual void OnRenderObject(DrawUtils& /*drawUtils*/) {}

private:
    void Draw(Painter& painter) final;
};

}  // namespace ottra::editor::map
