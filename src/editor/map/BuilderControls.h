#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace ottra {
class Camera;
class Label;
}  // namespace ottra

namespace ottra::editor::map {

class ChapterPaths;
class CloudsGenerator;
class Point;

/// The builder's keys and mouse: rebuilding, the inspection switches, dragging curve points, choosing and laying a
/// chapter's camera path. Keeps the help and the status line on screen up to date.
class BuilderControls final : public Component {
public:
    static void Describe(Schema<BuilderControls>& schema);

    /// How close, in window pixels, the pointer must come to a point to take it.
    static constexpr float GRAB_RADIUS = 16;
    /// A patch index past any region's last: every patch is shown.
    static constexpr int ALL_PATCHES = 1000;
    /// Window pixels kept free around the field when the builder opens.
    static constexpr float FRAME_MARGIN = 24;

private:
    void OnStart() override;
    void OnFrame() override;
    /// Waits for the first layout, then frames the field.
    Routine FrameFieldOnceLaidOut();
    /// Shows the whole field in the part of the window beside the list of keys and above the status line.
    void FrameField();

    /// Builds the patches of every region anew.
    void Rebuild();
    /// The patch shown of every region: none, one by index, or all of them.
    void ShowPatch(std::optional<int> index);
    void TakeKeys();
    void DragPoints();
    void ToggleSwitch(int number);
    void StepPatch(int step);
    void ShowStatus();

    Ref<Camera> _camera;
    Ref<CloudsGenerator> _clouds;
    Ref<ChapterPaths> _paths;
    Ref<SceneObject> _meshContainer;
    Ref<SceneObject> _cloudContainer;
    Ref<Label> _status;
    Ref<SceneObject> _keys;  ///< The list of keys, which H hides.
    Ref<Point> _dragged;
    /// The six inspection switches of every region's builder, in the order of the keys 1 to 6.
    std::array<bool, 6> _switches{true, false, false, true, false, true};
    std::optional<int> _patch = ALL_PATCHES;
    std::string _shownStatus;
};

}  // namespace ottra::editor::map
