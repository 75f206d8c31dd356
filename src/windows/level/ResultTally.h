#pragma once

#include "engine/scene/Component.h"

namespace ottra {
class Graphic;
class Label;
}  // namespace ottra

namespace ottra::windows {

/// Seconds of each count on a result popup.
inline constexpr float TALLY_COUNT_TIME = 0.5f;

/// The end of a result popup's tally when a double-credits item pays: the badge lands, then the total, which shows
/// `total`, counts up to twice that. Without credits the badge stays clear and the total as it is.
Routine DoubleTheTotal(Component* popup, Ref<Graphic> badge, Ref<Label> totalLabel, int total);

/// Shows the badge clear, or hides it when no double credits pay.
void PrepareBadge(const Ref<Graphic>& badge, bool isDoubleCredits);

}  // namespace ottra::windows
