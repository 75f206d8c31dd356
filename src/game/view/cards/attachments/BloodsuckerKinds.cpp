/*
 * Gives the three kinds of attachment their looks and motion on top of BloodsuckerView, which
 * calls their hooks on creation, on a change of draw order and on a timed removal. The bomb is the
 * busy one: it pops in, shows a count, and on PlayBlow holds the model lock while it swells. The
 * clew is moved from outside, by the cat that it flies to. The leaves only fade in.
 */
#include "game/view/cards/attachments/BloodsuckerKinds.h"

#include <cmath>
#include <string>

#include "engine/draw/SpriteRenderer.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "game/IModelLocker.h"

namespace ottra::game::view {
namespace {

constexpr const char* TOP_LAYER = "main_top";
constexpr float POP_FROM = 0.5f;  ///< A new number starts at this share of its size.

}  // namespace

void BloodsuckerBomb::Describe(Schema<BloodsuckerBomb>& schema) {
    schema.Required("text", &BloodsuckerBomb::_text);
    schema.Required("icon", &BloodsuckerBomb::_icon);
    schema.Required("light", &BloodsuckerBomb::_light);
    schema.Required("scullIcon", &BloodsuckerBomb::_scullIcon);
}

// The text changes at once and only its size is animated, on the label's own transform. The
// factory calls this right after creation, so the number's pop can run along with the pop of the
// whole bomb.
void BloodsuckerBomb::SetStepsCount(int steps, float /*time*/) {
    _text->SetText(std::to_string(steps));
    _textInterp.Interpolate(
        POP_FROM, 1.0f, POP_TIME, [this](float scale) { _text->GetTransform().SetLocalScale(scale); }, {},
        INTERPOLATE_TYPE_SPRING_063);
}

// The given time is unused. The swell takes 1.8 s, then the model is unlocked and `clbkExplosion`
// runs, and the bomb shrinks to nothing by 2.1 s. The object itself stays until Destroy is called.
void BloodsuckerBomb::PlayBlow(float /*time*/, std::function<void()> clbkExplosion) {
    SetLayer(TOP_LAYER);
    _modelLocker->Lock(LOCKER);
    _isHoldingModel = true;
    _text->Object().SetActive(false);
    _scullIcon->Object().SetActive(true);
    Scale(GetTransform().LocalScale().x, SWELL_SCALE, SWELL_TIME, INTERPOLATE_TYPE_LINEAR,
          [this, clbkExplosion = std::move(clbkExplosion)] {
              // The lock goes before the callback, so the callback finds the model free of this
              // bomb's hold. The cleared flag keeps OnDestroy from unlocking a second time.
              _modelLocker->Unlock(LOCKER);
              _isHoldingModel = false;
              if (clbkExplosion) {
                  clbkExplosion();
              }
              Scale(GetTransform().LocalScale().x, 0, BURST_TIME, INTERPOLATE_TYPE_LINEAR);
          });
}

void BloodsuckerBomb::Scale(float from, float to, float time, eInterpolation curve, std::function<void()> onComplete) {
    _blowScaleInterp.Interpolate(
        from, to, time, [this](float scale) { GetTransform().SetLocalScale(scale); }, std::move(onComplete), curve);
}

void BloodsuckerBomb::OnCreateMe() {
    _scullIcon->Object().SetActive(false);
    _scaleInterp.Interpolate(
        0.0f, 1.0f, POP_TIME, [this](float scale) { GetTransform().SetLocalScale(scale); }, {},
        INTERPOLATE_TYPE_SPRING_063);
}

void BloodsuckerBomb::OnDestroyMe(float time) {
    // Starts from the present size, so a bomb removed halfway through its pop does not jump.
    // BloodsuckerView::Destroy removes the object after the same `time`.
    _scaleInterp.Interpolate(GetTransform().LocalScale().x, 0.0f, time,
                             [this](float scale) { GetTransform().SetLocalScale(scale); });
}

void BloodsuckerBomb::OnFrame() {
    const auto t = static_cast<float>(Time::SinceSceneLoad());
    // The glow breathes between half and full strength, once every pi seconds; the skull flickers faster.
    _light->SetColor(Color::WHITE.WithAlpha(0.5f + 0.25f * (std::sin(2 * t) + 1)));
    // Only after PlayBlow has switched the skull on. Its strength runs between 0.6 and 1, once
    // every pi/4 seconds, about 0.79.
    if (_scullIcon->Object().IsActiveSelf()) {
        _scullIcon->SetColor(Color::WHITE.WithAlpha(0.8f + 0.2f * std::cos(8 * t)));
    }
}

void BloodsuckerBomb::OnDestroy() {
    // A bomb taken away mid-swell must not keep the model waiting.
    if (_isHoldingModel) {
        if (const Ref<IModelLocker>& locker = _modelLocker.Value()) {
            locker->Unlock(LOCKER);
        }
    }
}

void BloodsuckerBomb::OnUpdateSortOrder(int sortOrder) {
    _light->SetSortingOrder(sortOrder);
    _icon->SetSortingOrder(sortOrder + 1);
    // The number and the skull can share an order, because PlayBlow hides the one as it shows the
    // other.
    _text->SetSortingOrder(sortOrder + 2);
    _scullIcon->SetSortingOrder(sortOrder + 2);
}

void BloodsuckerCatClew::Describe(Schema<BloodsuckerCatClew>& schema) {
    schema.Required("sprite", &BloodsuckerCatClew::_sprite);
    schema.Required("shadow", &BloodsuckerCatClew::_shadow);
}

// A world position, like the one Pos gives, so a flight worked out in world space holds under
// whichever parent the clew has.
void BloodsuckerCatClew::SetPos(Vec2 pos) {
    GetTransform().SetPosition(pos);
}

void BloodsuckerCatClew::StartFly() {
    _shadow->Object().SetActive(false);
}

void BloodsuckerCatClew::OnUpdateSortOrder(int sortOrder) {
    _shadow->SetSortingOrder(sortOrder);
    _sprite->SetSortingOrder(sortOrder + 1);
}

void BloodsuckerLeaves::Describe(Schema<BloodsuckerLeaves>& schema) {
    schema.Required("sprite", &BloodsuckerLeaves::_sprite);
}

// Create does not start this fade; the caller has to ask for it once the leaves exist.
void BloodsuckerLeaves::PlayCreation() {
    _interp.Interpolate(Color::WHITE.WithAlpha(0), Color::WHITE, APPEAR_TIME,
                        [this](Color color) { _sprite->SetColor(color); });
}

void BloodsuckerLeaves::OnUpdateSortOrder(int sortOrder) {
    _sprite->SetSortingOrder(sortOrder);
}

}  // namespace ottra::game::view
