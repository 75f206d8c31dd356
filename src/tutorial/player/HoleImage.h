#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Mesh.h"

namespace ottra::tutorial {

/// A dark screen with a hole: the sprite is drawn whole in a central square of `CentralImageSize`, and its left edge
/// column is stretched over the rest of the rectangle. A sprite dark at its edge and clear in its middle gives a hole.
class HoleImage final : public Image {
public:
    static void Describe(Schema<HoleImage>& schema);

    Vec2 CentralImageSize() const { return _centralImageSize; }
    void SetCentralImageSize(Vec2 size) { _centralImageSize = size; }

    /// Twenty vertices in five quads: the centre, then the left, right, top and bottom bands. `halfSize` is half the
    /// rectangle, `halfCentre` half the central square.
    static Mesh BuildMesh(Vec2 halfSize, Vec2 halfCentre, Color color);

protected:
    void Draw(Painter& painter) override;

private:
    Vec2 _centralImageSize{100, 100};  ///< Interface units.
};

}  // namespace ottra::tutorial
