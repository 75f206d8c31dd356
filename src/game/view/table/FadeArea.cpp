/*
 * Drives two lists of drawables with a single alpha, and fades by feeding interpolated values of
 * it back through the setter.
 */
#include "game/view/table/FadeArea.h"

#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/schema/Schema.h"

namespace ottra::game {

void FadeArea::Describe(Schema<FadeArea>& schema) {
    schema.Field("sprites", &FadeArea::_sprites);
    schema.Field("images", &FadeArea::_images);
}

void FadeArea::OnWake() {
    SetAlpha(0);
}

float FadeArea::Alpha() const {
    // Only the front entry counts: if it is null, the images are asked even when later sprites are
    // set.
    if (!_sprites.empty() && _sprites.front()) {
        return _sprites.front()->Alpha();
    }
    if (!_images.empty() && _images.front()) {
        return _images.front()->Alpha();
    }
    return 0;
}

void FadeArea::SetAlpha(float alpha) {
    for (const auto& sprite : _sprites) {
        if (sprite) {
            sprite->SetAlpha(alpha);
        }
    }
    for (const auto& image : _images) {
        if (image) {
            image->SetAlpha(alpha);
        }
    }
}

void FadeArea::FadeTo(float alpha, float time) {
    // Starts from the alpha read now, so a fade that interrupts another goes on from where that
    // one stood.
    _interp.Interpolate(Alpha(), alpha, time, [this](float value) { SetAlpha(value); });
}

}  // namespace ottra::game
