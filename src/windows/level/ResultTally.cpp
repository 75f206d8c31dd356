/*
 * Plays the doubling of a result: the badge fades in while it shrinks to its normal size, then the
 * total counts on to twice its value. PrepareBadge must run first, so that the badge is active yet
 * unseen.
 */
#include "windows/level/ResultTally.h"

#include "engine/draw/Drawable.h"
#include "engine/text/Label.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "windows/Popup.h"

namespace ottra::windows {
namespace {

constexpr float BADGE_TIME = 1;  ///< Seconds in which the badge lands.
constexpr float BADGE_START_SCALE = 1.3f;

}  // namespace

Routine DoubleTheTotal(Component* popup, Ref<Graphic> badge, Ref<Label> totalLabel, int total) {
    // With nothing to double the badge stays transparent, and the awaiting routine goes on at
    // once.
    if (total < 1) {
        co_return;
    }
    // Not awaited, so the fade and the scaling below share the same second.
    CoroutineInterpolator::InterpolateUnmanaged<float>(popup, 0, 1, BADGE_TIME,
                                                       [badge](float alpha) { badge->SetAlpha(alpha); });
    co_await CoroutineInterpolator::InterpolateUnmanaged<float>(
        popup, BADGE_START_SCALE, 1, BADGE_TIME, [badge](float scale) { badge->GetTransform().SetLocalScale(scale); });
    // A total of 120 counts from 120 to 240, not from 0 again.
    const auto from = static_cast<float>(total);
    co_await CountUp(*popup, totalLabel, from, 2 * from, TALLY_COUNT_TIME);
}

void PrepareBadge(const Ref<Graphic>& badge, bool isDoubleCredits) {
    badge->Object().SetActive(isDoubleCredits);
    badge->SetColor(Color::WHITE.WithAlpha(0));
}

}  // namespace ottra::windows
