/*
 * Drives the map builder from the keyboard and mouse and reports its state in a status line. A
 * frame takes keys first, then point dragging, then the status, so the text shows what that frame
 * changed. The debug switches and the chosen patch are held here, and ShowPatch copies them into
 * the map's mesh builders, also after a rebuild. The map, grid and curves are fetched through the
 * editor context when needed and may be absent. One frame after the start, the camera is set to
 * fit the field beside the key list and above the status line.
 */
#include "editor/map/BuilderControls.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Numbers.h"
#include "editor/map/ChapterPaths.h"
#include "editor/map/CloudsGenerator.h"
#include "editor/map/EditorCameraController.h"
#include "editor/map/FieldGrid.h"
#include "editor/map/Map.h"
#include "editor/map/MapEditorContext.h"
#include "editor/map/MapImageBank.h"
#include "editor/map/Point.h"
#include "editor/map/Polygon.h"
#include "editor/map/PolygonManager.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "map/MapPath.h"

namespace ottra::editor::map {
namespace {

// The position in this array is the number given to ToggleSwitch, so key "1" flips _switches[0].
constexpr std::array<const char*, 6> SWITCH_KEYS{"1", "2", "3", "4", "5", "6"};

// Null when there is no editor context or it has no map, so callers have to check.
Map* TheMap() {
    MapEditorContext* context = MapEditorContext::Inst();
    return context ? context->GetMap() : nullptr;
}

/// Where an object of the interface lies in the window, in pixels from the bottom left.
ottra::Rect OnScreen(const SceneObject& object) {
    const Camera* camera = Camera::ForLayer(object.Layer());
    const ottra::Rect world = object.GetTransform().WorldBounds();
    // Without a camera for the layer, the world bounds are returned unconverted.
    return camera ? camera->WorldToScreenMatrix().Bounds(world) : world;
}

PolygonManager* Curves() {
    MapEditorContext* context = MapEditorContext::Inst();
    return context ? context->GetPolygonManager() : nullptr;
}

// This order gives the number keys their meaning: key "4" flips switches[3], the triangle lines.
void SetSwitches(MeshBuilder& builder, const std::array<bool, 6>& switches) {
    builder.SetDebugIsShowSrcPolygon(switches[0]);
    builder.SetDebugIsShowSrcImages(switches[1]);
    builder.SetDebugIsShowPolygon(switches[2]);
    builder.SetDebugIsShowTriangleLines(switches[3]);
    builder.SetDebugIsShowTriangles(switches[4]);
    builder.SetDebugIsShowImagedTriangles(switches[5]);
}

}  // namespace

void BuilderControls::Describe(Schema<BuilderControls>& schema) {
    schema.Required("camera", &BuilderControls::_camera);
    schema.Required("clouds", &BuilderControls::_clouds);
    schema.Required("paths", &BuilderControls::_paths);
    schema.Required("meshContainer", &BuilderControls::_meshContainer);
    schema.Required("cloudContainer", &BuilderControls::_cloudContainer);
    schema.Required("status", &BuilderControls::_status);
    schema.Required("keys", &BuilderControls::_keys);
}

void BuilderControls::OnStart() {
    ShowStatus();
    StartRoutine(FrameFieldOnceLaidOut());
}

Routine BuilderControls::FrameFieldOnceLaidOut() {
    // The list's place on screen and the field's last column are known once a frame has run.
    co_await NextFrame{};
    FrameField();
}

// Chooses a zoom at which the field fits the free part of the window, then moves the camera so
// that the field's middle falls in the middle of that part and not of the whole window.
void BuilderControls::FrameField() {
    MapEditorContext* context = MapEditorContext::Inst();
    const FieldGrid* grid = context ? context->GetFieldGrid() : nullptr;
    if (!_camera || !grid) {
        return;
    }
    const Vec2 low = grid->LeftBottom();
    const Vec2 field(static_cast<float>(grid->ShownColumns() * MapImageBank::PART_WIDTH), FieldGrid::FIELD_HEIGHT);

    // The map builder has a rectangle of its own; these are the engine's.
    const ottra::Rect window = _camera->PixelRect();
    ottra::Rect free = window.Grown(Vec2(-FRAME_MARGIN, -FRAME_MARGIN));
    if (_keys && _keys->IsActiveInHierarchy()) {
        // The key list takes its space from the left and the status line from below. Taking the
        // larger value keeps at least the plain margin.
        free.min.x = std::max(free.min.x, OnScreen(*_keys).max.x + FRAME_MARGIN);
    }
    if (_status) {
        free.min.y = std::max(free.min.y, OnScreen(_status->Object()).max.y + FRAME_MARGIN);
    }
    // A window too small for the margins and panels leaves nothing to fit into, and the divisions
    // below need positive sizes.
    if (free.Width() <= 0 || free.Height() <= 0) {
        return;
    }
    // The tighter direction decides. A field of 2000 by 1000 units in 1000 by 800 free pixels
    // needs max(2, 1.25) = 2 units per pixel. The orthographic size is half the visible height, so
    // a window 900 pixels high gives 2 * 900 / 2 = 900 before clamping.
    const float unitsPerPixel = std::max(field.x / free.Width(), field.y / free.Height());
    const float size = std::clamp(unitsPerPixel * window.Height() / 2, EditorCameraController::DISTANCE_MIN,
                                  EditorCameraController::DISTANCE_MAX);
    _camera->SetOrthographicSize(size);
    const float scale = 2 * size / window.Height();  // World units per pixel, as clamped.
    // The camera moves opposite to the wanted shift. If the free part's centre is 100 pixels right
    // of the window's at 2 units per pixel, the camera stands 200 units left of the field's
    // middle, which puts the field 100 pixels to the right.
    _camera->GetTransform().SetPosition(low + field * 0.5f - (free.Center() - window.Center()) * scale);
}

void BuilderControls::OnFrame() {
    TakeKeys();
    DragPoints();
    ShowStatus();
}

void BuilderControls::Rebuild() {
    Map* map = TheMap();
    if (!map) {
        return;
    }
    map->Rebuild();
    // Applies the switches and the patch again, so that the builders present after the rebuild
    // show the same debug view as before.
    ShowPatch(_patch);
}

void BuilderControls::ShowPatch(std::optional<int> index) {
    // Stored even without a map, so the choice is still there for the next call that finds one.
    _patch = index;
    if (Map* map = TheMap()) {
        for (MeshBuilder& builder : map->DebugMeshBuilders()) {
            SetSwitches(builder, _switches);
            builder.SetDebugIndex(_patch);
        }
    }
}

void BuilderControls::TakeKeys() {
    if (Input::WasKeyPressed("R")) {
        Rebuild();
    }
    if (Input::WasKeyPressed("E") && TheMap()) {
        TheMap()->RebuildMeshes();
    }
    if (Input::WasKeyPressed("C") && _clouds) {
        _clouds->Rebuild();
    }
    for (int number = 0; number < Count(SWITCH_KEYS); ++number) {
        if (Input::WasKeyPressed(SWITCH_KEYS[static_cast<std::size_t>(number)])) {
            ToggleSwitch(number);
        }
    }
    if (Input::WasKeyPressed("Right")) {
        StepPatch(1);
    }
    if (Input::WasKeyPressed("Left")) {
        StepPatch(-1);
    }
    // ALL_PATCHES and an empty value are opposite choices: ShowStatus reports the first as every
    // patch and the second as no patch.
    if (Input::WasKeyPressed("A")) {
        ShowPatch(ALL_PATCHES);
    }
    if (Input::WasKeyPressed("N")) {
        ShowPatch(std::nullopt);
    }
    MapEditorContext* context = MapEditorContext::Inst();
    if (Input::WasKeyPressed("G") && context && context->GetFieldGrid()) {
        context->GetFieldGrid()->SetShow(!context->GetFieldGrid()->IsShow());
    }
    if (Input::WasKeyPressed("P") && Curves()) {
        Curves()->SetShowDebugInfo(!Curves()->IsShowDebugInfo());
    }
    if (Input::WasKeyPressed("M") && _meshContainer) {
        _meshContainer->SetActive(!_meshContainer->IsActiveSelf());
    }
    if (Input::WasKeyPressed("L") && _cloudContainer) {
        _cloudContainer->SetActive(!_cloudContainer->IsActiveSelf());
    }
    if (Input::WasKeyPressed("T") && _paths) {
        _paths->SelectNext();
    }
    if (Input::WasKeyPressed("Return") && _paths) {
        _paths->GenerateSelected();
    }
    if (Input::WasKeyPressed("H") && _keys) {
        _keys->SetActive(!_keys->IsActiveSelf());
    }
}

void BuilderControls::ToggleSwitch(int number) {
    bool& isOn = _switches[static_cast<std::size_t>(number)];
    isOn = !isOn;
    // Passing the unchanged patch is what carries the new switch value to the builders.
    ShowPatch(_patch);
}

void BuilderControls::StepPatch(int step) {
    const Map* map = TheMap();
    int most = 0;
    for (const MeshBuilder& builder : map ? map->DebugMeshBuilders() : std::span<const MeshBuilder>()) {
        // The region with the most patches sets the range, so stepping can reach its last patch
        // even when other regions have fewer.
        most = std::max(most, builder.DebugMaxIndex());
    }
    // Without patches there is nothing to step through, and the remainder below would divide by
    // zero.
    if (most == 0) {
        return;
    }
    // From all patches or none, the first step goes to the first or the last patch.
    int index = _patch && *_patch < most ? *_patch + step : (step > 0 ? 0 : most - 1);
    // Wraps at both ends. With 5 patches, a step back from 0 gives -1, whose remainder is -1 in
    // C++; adding 5 makes it 4. A step on from 4 gives 5, which becomes 0.
    index = (index % most + most) % most;
    ShowPatch(index);
}

void BuilderControls::DragPoints() {
    if (!_camera) {
        return;
    }
    const Vec2 mouse = Input::MousePosition();
    if (Input::WasMousePressed() && Curves()) {
        // Starts as the grab limit and then holds the best distance so far. With points 5 and 3
        // pixels away, both within the radius, the one at 3 is taken; at equal distances the later
        // point wins. Distances are in screen pixels, so the reach of a grab does not change with
        // the zoom.
        float nearest = GRAB_RADIUS;
        for (Polygon* curve : Curves()->Polygons()) {
            for (Point* point : curve->Points()) {
                const float distance = Distance(_camera->WorldToScreen(point->Pos()), mouse);
                if (distance <= nearest) {
                    nearest = distance;
                    _dragged = point;
                }
            }
        }
    }
    if (_dragged && Input::IsMouseHeld()) {
        const Vec2 world = _camera->ScreenToWorld(mouse);
        _dragged->SetX(world.x);
        _dragged->SetY(world.y);
    }
    // The regions are rebuilt once, when the point is let go, and not on each frame of the drag. A
    // press and release on a point without moving also rebuilds.
    if (_dragged && Input::WasMouseReleased()) {
        _dragged = nullptr;
        Rebuild();
    }
}

void BuilderControls::ShowStatus() {
    if (!_status) {
        return;
    }
    const Map* map = TheMap();
    const std::span<const Map::sPoly> regions = map ? map->Poligons() : std::span<const Map::sPoly>();
    int patches = 0;
    if (map) {
        for (const MeshBuilder& builder : map->DebugMeshBuilders()) {
            patches += builder.DebugMaxIndex();
        }
    }
    // The empty case has to come first, because the others dereference _patch. The index counts
    // from 0 and the text from 1, so index 0 reads "patch 1 of each region".
    const std::string shown = !_patch                  ? "no patch"
                              : *_patch >= ALL_PATCHES ? "every patch"
                                                       : fmt::format("patch {} of each region", *_patch + 1);
    std::string status = regions.empty()
                             ? std::string("Press R to build the regions")
                             : fmt::format("{} region{}, {} patch{}, showing {}", regions.size(),
                                           regions.size() == 1 ? "" : "s", patches, patches == 1 ? "" : "es", shown);
    if (const ottra::map::MapPath* path = _paths ? _paths->Selected() : nullptr) {
        const std::size_t points = path->Points().size();
        status += fmt::format("; path {}, {} point{}", path->Object().Name(), points, points == 1 ? "" : "s");
    }
    // This runs each frame, so the label is touched only when the text differs. The string is
    // moved into _shownStatus after the label has received it.
    if (status != _shownStatus) {
        _status->SetText(status);
        _shownStatus = std::move(status);
    }
}

}  // namespace ottra::editor::map
