#pragma once

#include "editor/map/MapEditorBehaviour.h"

namespace ottra::editor::map {

/// A control point of a boundary curve: its object's position.
class Point final : public MapEditorBehaviour {
public:
    /// World coordinates; setting one keeps the other.
    float X() const;
    void SetX(float x);
    float Y() const;
    void SetY(float y);
    /// Within the parent.
    float XLocal() const;
    float YLocal() const;
    Vec2 Pos() const;
};

using IPoint = Point;

}  // namespace ottra::editor::map
