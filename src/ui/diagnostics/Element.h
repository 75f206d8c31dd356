#pragma once

#include "engine/draw/Drawable.h"

namespace ottra {

/// An aid for trying the table's overlap test by eye: a rectangle that is red while it touches another, else green.
class Element final : public Drawable {
public:
    static void Describe(Schema<Element>& schema);

private:
    void Draw(Painter& painter) override;
    Rect Area() const { return Rect().Grown({_width, _height}); }

    float _width = 10;  ///< From the centre to the edge, like the height.
    float _height = 10;
    Ref<Element> _AnotherElement;
};

}  // namespace ottra
