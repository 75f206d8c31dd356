/*
 * Sets an object's size from its content, never below the minimum; a layout group goes before a
 * graphic, and with neither the content counts as zero.
 */
#include "engine/layout/ContentFitter.h"

#include "engine/draw/Drawable.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/schema/Schema.h"

namespace ottra {

void ContentFitter::Describe(Schema<ContentFitter>& schema) {
    schema.Field("width", &ContentFitter::_fitsWidth);
    schema.Field("height", &ContentFitter::_fitsHeight);
    schema.Field("min", &ContentFitter::_minSize);
}

void ContentFitter::Fit() {
    const Vec2 wanted = Max(ContentSize(), _minSize);
    const Vec2 size = GetTransform().Size();
    // With only width fitted, content of 120 by 40, a minimum width of 150 and a size of 100 by
    // 100 give 150 by 100.
    GetTransform().SetSize({_fitsWidth ? wanted.x : size.x, _fitsHeight ? wanted.y : size.y});
}

Vec2 ContentFitter::ContentSize() const {
    if (LayoutGroup* group = Object().FindComponent<LayoutGroup>()) {
        return group->Measure();
    }
    const Graphic* graphic = Object().FindComponent<Graphic>();
    return graphic ? graphic->PreferredSize() : Vec2();
}

}  // namespace ottra
