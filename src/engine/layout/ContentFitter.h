#pragma once

#include "engine/scene/Component.h"

namespace ottra {

/// Sizes its object, about its pivot, to the layout group on it, or else to its label or image, before every drawing.
class ContentFitter final : public Component {
public:
    static void Describe(Schema<ContentFitter>& schema);

    /// Does it now.
    void Fit();

private:
    void OnLayout() override { Fit(); }
    Vec2 ContentSize() const;

    bool _fitsWidth = false;
    bool _fitsHeight = false;
    Vec2 _minSize;
};

}  // namespace ottra
