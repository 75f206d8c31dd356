#pragma once

#include <vector>

#include "base/EnumNames.h"
#include "core/DI.h"
#include "engine/scene/Component.h"
#include "ui/screen/CoordConverter.h"

namespace ottra {

/// "Wide" is anything longer than 4 : 3.
enum class eGameViewport { VERTICAL, VERTICAL_WIDE, HORIZONTAL, HORIZONTAL_WIDE };
constexpr auto EnumNames(eGameViewport) {
    return NamesInOrder<eGameViewport>("VERTICAL", "VERTICAL_WIDE", "HORIZONTAL", "HORIZONTAL_WIDE");
}

/// The rectangle that a level's interface leaves free for the table, on one kind of screen.
class GameViewport final : public Component {
public:
    static void Describe(Schema<GameViewport>& schema);

    eGameViewport GameViewportType() const { return _gameViewportType; }

    /// As the interface camera sees them.
    Vec2 LeftUp() const { return _leftUpMarker->Position(); }
    Vec2 RightDown() const { return _rightDownMarker->Position(); }
    Vec2 Centre() const { return (LeftUp() + RightDown()) / 2.0f; }
    Vec2 CentreUp() const { return {Centre().x, LeftUp().y}; }

    /// As the table's camera sees them.
    Vec2 LeftUpWorld() const { return _coordConverter->UIToMain(LeftUp()); }
    Vec2 RightDownWorld() const { return _coordConverter->UIToMain(RightDown()); }
    /// The alternative corner, if the layout has one.
    Vec2 RightDownCutWorld() const;

    /// Where the table lies when the rectangle is taller than the table needs: against the bottom edge, or else
    /// against the top edge.
    bool IsFitToBottom() const { return _isFitToBottom; }

private:
    Ref<Transform> _leftUpMarker;
    Ref<Transform> _rightDownMarker;
    Ref<Transform> _rightDownCutMarker;
    eGameViewport _gameViewportType = eGameViewport::VERTICAL;
    bool _isFitToBottom = false;
    DIVar<ICoordConverter> _coordConverter;
};

/// Holds a viewport of each kind.
class GameUIResolution final : public Component {
public:
    static void Describe(Schema<GameUIResolution>& schema);

    /// The one for the present screen; empty, with a warning, when the scene lacks it.
    Ref<GameViewport> Viewport() const;

private:
    std::vector<Ref<GameViewport>> _gameViewports;
};

}  // namespace ottra
