/*
 * Small helpers that popups share for closing their window, counting a number up in a label and
 * colouring stars.
 */
#include "windows/Popup.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/Numbers.h"
#include "engine/draw/Image.h"
#include "engine/text/Label.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra::windows {

// The popup must sit on the same object as its Window, since the lookup is used without a test.
void CloseOwnWindow(const Component& popup) {
    popup.GetComponent<Window>()->CloseWindow();
}

RoutineHandle CountUp(Component& popup, const Ref<Label>& label, float from, float to, float time,
                      eInterpolation curve) {
    // The lambda keeps its own reference to the label for as long as the motion runs. Cutting
    // means that a count to 3 still reads "2" at 2.9.
    const auto show = [label](float value) { label->SetText(std::to_string(TruncateToInt<std::int64_t>(value))); };
    return CoroutineInterpolator::InterpolateUnmanaged<float>(&popup, from, to, time, show, {}, curve);
}

void ColourEarnedStars(const std::vector<Ref<Image>>& stars, int count) {
    // The smaller number wins: a count of 5 with 3 images colours 3, and a count of 0 or less
    // colours none.
    for (int i = 0; i < std::min(count, Count(stars)); ++i) {
        stars[i]->SetColor(Color::WHITE);
    }
}

}  // namespace ottra::windows
