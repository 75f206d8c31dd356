/*
 * Turns a drag over the table into a rectangle and gives the editor table a test that says which
 * cards it takes. OnFrame keeps the world point of the latest press, OnDragBegin copies it into
 * both corners and returns this object as the drag body, SetPos moves the second corner, and
 * OnDragEnd passes the test on and clears both. The two optional corners also tell Draw whether
 * there is a band to paint. IsSelected and Draw both read the mode from the horizontal direction
 * and must keep the same comparison, or the colour would not match the selection.
 */
#include "editor/level/MultiDraggerSelector.h"

#include <algorithm>
#include <array>

#include "editor/level/EditorTable.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/input/Input.h"
#include "engine/schema/Schema.h"

namespace ottra::editor::level {
namespace {

constexpr const char* MAIN_CAMERA = "MainCamera";
constexpr Color BLUE_FILL{0, 0, 200 / 255.0f, 80 / 255.0f};
constexpr Color BLUE_LINE{0, 0, 1, 1};
constexpr Color RED_FILL{200 / 255.0f, 0, 0, 80 / 255.0f};
constexpr Color RED_LINE{1, 0, 0, 1};
constexpr float LINE_PIXELS = 2;

// Prefers the first camera whose object has the expected name and falls back to the engine's main
// camera. The result can be null, which OnFrame checks.
Camera* MainCamera() {
    for (Camera* camera : Camera::All()) {
        if (camera->Object().Name() == MAIN_CAMERA) {
            return camera;
        }
    }
    return Camera::Main();
}

}  // namespace

void MultiDraggerSelector::Describe(Schema<MultiDraggerSelector>& schema) {
    schema.Inherit<Drawable>();
    schema.Field("sortingOrder", &MultiDraggerSelector::_sortingOrder);
}

void MultiDraggerSelector::OnStart() {
    _inputEventSystem->RegisterClick(this);
    _inputEventSystem->RegisterDrag(this);
}

void MultiDraggerSelector::OnDestroy() {
    if (const Ref<game::IInputEventSystem>& input = _inputEventSystem.Value()) {
        input->UnregisterClick(*this);
        input->UnregisterDrag(*this);
    }
}

void MultiDraggerSelector::OnMeClick() {
    _editorTable->RemoveMultidragger();
}

void MultiDraggerSelector::OnFrame() {
    if (const Camera* camera = MainCamera(); camera != nullptr && Input::WasMousePressed()) {
        _pressPos = camera->ScreenToWorld(Input::MousePosition());
    }
}

Ref<game::IDragBody> MultiDraggerSelector::OnDragBegin() {
    // From the press, not from where the pointer has gone by the time it counts as a drag: the band starts where the
    // developer put the pointer down.
    _startPos = _pressPos;
    // Equal corners give a band without area until SetPos moves the second one.
    _secondPos = _pressPos;
    return this;
}

void MultiDraggerSelector::OnDragEnd() {
    if (_startPos && _secondPos) {
        const Vec2 start = *_startPos;
        const Vec2 second = *_secondPos;
        // The corners are captured by value, so the test does not depend on the members that are
        // reset just below.
        _editorTable->CreateMultidragger(
            [start, second](const ICardEditor& card) { return IsSelected(card, start, second); });
    }
    _startPos.reset();
    _secondPos.reset();
}

bool MultiDraggerSelector::IsSelected(const ICardEditor& card, Vec2 start, Vec2 second) {
    static constexpr std::array<Vec2, 4> CORNERS{Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f), Vec2(-0.5f, -0.5f),
                                                 Vec2(0.5f, -0.5f)};
    // Equal x counts as left to right. Take a band between (0, 0) and (4, 4) and an unrotated 2 by
    // 2 card at (4, 2): its corners have x 3 and 5, so two are inside. Dragged rightwards the card
    // is refused, because all four are needed; dragged leftwards it is taken.
    const bool isInverse = start.x > second.x;
    const Vec2 low(std::min(start.x, second.x), std::min(start.y, second.y));
    const Vec2 high(std::max(start.x, second.x), std::max(start.y, second.y));
    int inside = 0;
    for (const Vec2& corner : CORNERS) {
        const Vec2 point = Vec2(card.PosX(), card.PosY()) +
                           Rotated(Vec2(card.SizeX() * corner.x, card.SizeY() * corner.y), card.Rot());
        inside += point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y ? 1 : 0;
    }
    return isInverse ? inside > 0 : inside == 4;
}

void MultiDraggerSelector::Draw(Painter& painter) {
    // Other cameras are skipped, so the band appears in the main view alone.
    if (!_startPos || !_secondPos || painter.GetCamera().Object().Name() != MAIN_CAMERA) {
        return;
    }
    // The corners are already world points, so this object's own pose must not be added to them.
    painter.SetTransform(Affine::FromPose({}));
    const bool isInverse = _startPos->x > _secondPos->x;
    const Vec2 a = *_startPos;
    const Vec2 b = *_secondPos;
    painter.FillRect({Vec2(std::min(a.x, b.x), std::min(a.y, b.y)), Vec2(std::max(a.x, b.x), std::max(a.y, b.y))},
                     isInverse ? RED_FILL : BLUE_FILL);
    const Color line = isInverse ? RED_LINE : BLUE_LINE;
    painter.DrawLine({a.x, a.y}, {b.x, a.y}, line, LINE_PIXELS);
    painter.DrawLine({b.x, a.y}, {b.x, b.y}, line, LINE_PIXELS);
    painter.DrawLine({b.x, b.y}, {a.x, b.y}, line, LINE_PIXELS);
    painter.DrawLine({a.x, b.y}, {a.x, a.y}, line, LINE_PIXELS);
}

}  // namespace ottra::editor::level
