#pragma once

#include <utility>

#include "base/EnumNames.h"
#include "engine/draw/Drawable.h"
#include "engine/resources/Sprite.h"

namespace ottra {

/// Where a partly filled image starts. The two turning ones start at the top.
enum class eFill { FROM_LEFT, FROM_RIGHT, FROM_BOTTOM, FROM_TOP, CLOCKWISE, ANTICLOCKWISE };

constexpr auto EnumNames(eFill) {
    return NamesInOrder<eFill>("FROM_LEFT", "FROM_RIGHT", "FROM_BOTTOM", "FROM_TOP", "CLOCKWISE", "ANTICLOCKWISE");
}

/// Fills its object's rectangle with a sprite, as a nine-slice if the sprite has borders, or else with plain colour.
/// An object that wakes with no size and no stretch takes the sprite's.
class Image : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    /// The share that shows, 0 to 1; all of it to begin with.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetFill(eFill fill) { _fill = fill; }

    /// Fits the sprite inside the rectangle instead of stretching it.
    void SetKeepAspect(bool keepsAspect) { _keepsAspect = keepsAspect; }

    /// Gives the rectangle the sprite's own size; does nothing without a sprite.
    void SetNativeSize();
    Vec2 PreferredSize() const override { return _sprite ? _sprite->size : Vec2(); }

protected:
    void OnWake() override;
    void Draw(Painter& painter) override;

private:
    Rect PictureRect() const;
    void DrawSector(Painter& painter, const Rect& rect) const;

    SpritePtr _sprite;
    float _borderScale = 1;
    bool _keepsAspect = false;
    eFill _fill = eFill::FROM_LEFT;
    float _fillAmount = 1;
};

}  // namespace ottra
