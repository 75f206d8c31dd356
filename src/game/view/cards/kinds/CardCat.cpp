/*
 * Shows the cat, the badge with its count, and the flight of a clew into the basket. FlyClew takes
 * over the clew, works out an arc in world space and starts three things side by side: the Fly
 * routine that moves the clew, a timer that lowers its layer, and a timer that bounces the basket.
 * They are tied together only by shares of FLY_TIME, so a change to one share shifts its step
 * against the others. The caller's callback travels with the bounce, not with the flight.
 */
#include "game/view/cards/kinds/CardCat.h"

#include <algorithm>
#include <string>

#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Layers.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "game/view/cards/IBloodsuckerView.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra::game::view {
namespace {

constexpr const char* TOP_LAYER = "main_top";
constexpr float APEX_RISE = 0.75f;     ///< The arc's top stands this share of the flight's length above its middle.
constexpr float TO_DEFAULT_AT = 0.9f;  ///< Share of the flight after which the clew goes under the top layer again.
constexpr float BOUNCE_AT = 0.95f;     ///< Share of the flight at which the basket gives.
constexpr float BOUNCE_DEPTH = 5;      ///< Units.
constexpr float BOUNCE_TIME = 0.05f;   ///< Seconds each way.
constexpr float CREATION_TIME = 0.5f;  ///< Seconds.

}  // namespace

void CardCat::Describe(Schema<CardCat>& schema) {
    schema.Inherit<CardWithoutAnim>();
    schema.Required("base", &CardCat::_base);
    schema.Required("icon", &CardCat::_icon);
    schema.Required("text", &CardCat::_text);
    schema.Required("disappearFX", &CardCat::_disappearFX);
    schema.Required("clewMarker", &CardCat::_clewMarker);
}

// A count of 3 shows the badge with "3"; at 0 or below the badge is off and the text empty.
void CardCat::UpdateCounter(int count, int /*maxCount*/) {
    _icon->Object().SetActive(count > 0);
    _text->SetText(count >= 1 ? std::to_string(count) : std::string());
}

void CardCat::PlayCreationField() {
    FadeCol(Color::WHITE.WithAlpha(0), Color::WHITE, CREATION_TIME);
}

void CardCat::PlayDestroy(float time) {
    _disappearFX->Object().SetLayerRecursively(TOP_LAYER);
    _disappearFX->Play();
    FadeCol(Color::WHITE, Color::WHITE.WithAlpha(0), time);
}

// The base can speak for the whole card, since SetCol gives base, badge and number the same
// colour.
Color CardCat::Col() const {
    return _base->GetColor();
}

void CardCat::SetCol(Color color) {
    _base->SetColor(color);
    _icon->SetColor(color);
    _text->SetColor(color);
    ShadeLike(color);
}

void CardCat::SetSortingOrder(int sortingOrder) {
    CardWithoutAnim::SetSortingOrder(sortingOrder);
    _base->SetSortingOrder(sortingOrder);
    _icon->SetSortingOrder(sortingOrder + 1);
    _text->SetSortingOrder(sortingOrder + 2);
}

void CardCat::FlyClew(Ref<IBloodsuckerCatClew> catClew, std::function<void()> clbk) {
    // The parent changes but the world position stays, so `from` below is still the spot where the
    // clew lay on its card.
    catClew->InsertTo(GetTransform());
    catClew->SetLayer(TOP_LAYER);
    // Base, badge and number use the orders up to +2, so the clew starts at +3 to be drawn over
    // them.
    catClew->UpdateSortOrder(SortingOrder() + 3);
    catClew->StartFly();

    const Vec2 from = catClew->Pos();
    const Vec2 to = _clewMarker->Position();
    // From (0, 0) to (80, 60) the length is 100, so the apex is (40, 30 + 75) = (40, 105). It lies
    // above both ends whichever way the clew flies, as half the length is less than 0.75 of it.
    const Vec2 apex = (from + to) / 2.0f + Vec2(0, APEX_RISE * Distance(from, to));
    const float d1 = Distance(apex, from);
    const float d2 = Distance(apex, to);
    // The climb gets its part of the time by straight distance: in that example about 112 / (112 +
    // 60) = 0.65 of the flight. With both ends on one spot the sum is 0, and 0.5 avoids dividing
    // by it.
    const float share = d1 + d2 > EPSILON ? d1 / (d1 + d2) : 0.5f;

    StartRoutine(Fly(catClew, from, apex, to, share));

    // At 0.9 s, while the clew is still flying; the reference is tested because the clew may have
    // been destroyed by then.
    CoroutineInterpolator::TimerUnmanaged(this, TO_DEFAULT_AT * FLY_TIME, [catClew] {
        if (catClew) {
            catClew->SetLayer(Layers::Name(Layers::DEFAULT));
        }
    });
    // The basket starts down at 0.95 s, is lowest at 1 s as the clew arrives, and is back at 1.05
    // s, when `clbk` runs.
    CoroutineInterpolator::TimerUnmanaged(this, BOUNCE_AT * FLY_TIME, [this, clbk] { BounceBasket(clbk); });
}

// Moves the clew once a frame and destroys it on arrival. Time is capped at FLY_TIME, so the last
// step lands exactly on `to` however long the frame was.
Routine CardCat::Fly(Ref<IBloodsuckerCatClew> catClew, Vec2 from, Vec2 apex, Vec2 to, float share) {
    // Across at an even pace; up with a slowing curve to the apex, then down with a quickening one.
    for (float time = 0;; time = std::min(time + Time::Delta(), FLY_TIME)) {
        const float x = Interpolations::Interpolate(from.x, to.x, time / FLY_TIME, INTERPOLATE_TYPE_LINEAR);
        const float rise = share * FLY_TIME;
        const float y = time < rise
                            ? Interpolations::Interpolate(from.y, apex.y, time / rise, INTERPOLATE_TYPE_SIN_DECEL)
                            : Interpolations::Interpolate(apex.y, to.y, (time - rise) / (FLY_TIME - rise),
                                                          INTERPOLATE_TYPE_SIN_ACEL);
        // Tested after each wait, since the clew can vanish between frames; the routine then just
        // ends.
        if (!catClew) {
            co_return;
        }
        catClew->SetPos({x, y});
        if (time >= FLY_TIME) {
            break;
        }
        co_await NextFrame{};
    }
    catClew->Destroy();
}

// Down with a slowing curve, then up with a quickening one. `clbk` is handed to the second half,
// so it waits until the basket is back at rest.
void CardCat::BounceBasket(std::function<void()> clbk) {
    const Vec2 rest = _base->GetTransform().LocalPosition();
    const Vec2 low = rest + Vec2(0, -BOUNCE_DEPTH);
    const auto place = [this](Vec2 pos) { _base->GetTransform().SetLocalPosition(pos); };
    CoroutineInterpolator::InterpolateUnmanaged(
        this, rest, low, BOUNCE_TIME, place,
        [this, rest, low, place, clbk] {
            CoroutineInterpolator::InterpolateUnmanaged(this, low, rest, BOUNCE_TIME, place, clbk,
                                                        INTERPOLATE_TYPE_SIN_ACEL);
        },
        INTERPOLATE_TYPE_SIN_DECEL);
}

}  // namespace ottra::game::view
