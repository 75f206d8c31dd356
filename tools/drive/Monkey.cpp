/*
 * Plays a run of random inputs, each picked by weight from a table of habits and followed by a
 * pause of random length. At the end it needs one moment with something to tap, or it throws.
 */
#include "drive/Monkey.h"

#include <utility>

#include "base/Numbers.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Screen.h"

namespace ottra::drive {
namespace {

constexpr int LONGEST_PAUSE = 20;  ///< Frames between two inputs.

Vec2 AnyPoint(platform::Random& random) {
    // Two statements fix the order of the draws, which call arguments would leave open, so a seed
    // gives the same points with any compiler.
    const float x = random.Value();
    const float y = random.Value();
    return Vec2(x, y) * Engine::Get().ScreenSize();
}

void TapSomething(Driver& driver, platform::Random& random) {
    const std::vector<TapTarget> targets = FindTapTargets();
    // Without a target it taps at random, so the input still happens.
    driver.Tap(targets.empty() ? AnyPoint(random) : targets[random.Range(0, Count(targets))].point);
}

void TapAnywhere(Driver& driver, platform::Random& random) {
    driver.Tap(AnyPoint(random));
}

void DragAnywhere(Driver& driver, platform::Random& random) {
    const Vec2 from = AnyPoint(random);
    driver.Drag(from, AnyPoint(random));
}

void TurnWheel(Driver& driver, platform::Random& random) {
    driver.Send(platform::WheelTurned{random.Range(-3.0f, 3.0f)});
}

void PressBack(Driver& driver, platform::Random& /*random*/) {
    driver.PressKey("Escape");
}

void LookAway(Driver& driver, platform::Random& /*random*/) {
    driver.Send(platform::FocusChanged{false});
    driver.Send(platform::FocusChanged{true});
}

/// A phone turned either way, a desktop window, and one squeezed small.
constexpr std::pair<int, int> WINDOW_SIZES[] = {{810, 1440}, {1440, 810}, {1280, 720}, {320, 240}};

void ResizeWindow(Driver& driver, platform::Random& random) {
    const auto [width, height] = WINDOW_SIZES[random.Range(0, Count(WINDOW_SIZES))];
    // Runs no frame itself; the next frame run meets the new size.
    driver.GetPlatform().virtualWindow->Resize(width, height);
}

struct Habit {
    int percent;
    void (*act)(Driver& driver, platform::Random& random);
};

constexpr Habit HABITS[] = {{55, TapSomething}, {23, TapAnywhere}, {10, DragAnywhere}, {4, TurnWheel},
                            {6, PressBack},     {1, LookAway},     {1, ResizeWindow}};

// Walks the table, taking off each share: a roll of 80 leaves 25 after 55, then 2 after 23, which
// is below 10 and picks DragAnywhere. The shares must add up to 100, or a high roll would run past
// the end.
const Habit& PickHabit(platform::Random& random) {
    const Habit* habit = HABITS;
    for (int roll = random.Range(0, 100); roll >= habit->percent; ++habit) {
        roll -= habit->percent;
    }
    return *habit;
}

}  // namespace

void Monkey(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    // Takes one number from the game's generator as a seed; further draws leave the game's own
    // sequence alone.
    platform::Random random(driver.GetPlatform().random.NextUint());
    for (int inputsLeft = arguments.Int(); inputsLeft > 0; --inputsLeft) {
        PickHabit(random).act(driver, random);
        driver.RunFrames(random.Range(0, LONGEST_PAUSE));
    }
    if (!driver.RunUntil([] { return !FindTapTargets().empty(); })) {
        throw DriveError("The game takes no input any more");
    }
}

}  // namespace ottra::drive
