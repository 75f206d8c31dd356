/*
 * Turns script words into input for the driver. Arguments are consumed in the order in which they
 * are read, and bad ones throw before any input is sent.
 */
#include "drive/InputCommands.h"

#include "app/CommandLine.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Screen.h"

namespace ottra::drive {

void Tap(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    if (arguments.IsNumberNext()) {
        driver.Tap(arguments.Point());
        return;
    }
    const std::string name = arguments.Rest();
    const auto point = FindTapPoint(name);
    if (!point) {
        // The first text means that no active object has the name, the second that one exists but
        // offers no point to tap.
        throw DriveError(FindActive(name).empty() ? "No object '" + name + "' is shown"
                                                  : "'" + name + "' is covered, out of view or takes no taps");
    }
    driver.Tap(*point);
}

void Drag(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const Vec2 from = arguments.Point();
    // `from` is read in a statement of its own because C++ leaves the order of evaluating call
    // arguments open; reading both here could swap the ends.
    driver.Drag(from, arguments.Point());
}

void Scroll(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    driver.Send(platform::WheelTurned{static_cast<float>(arguments.Int())});
}

void Key(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    driver.PressKey(arguments.Rest());
}

void Type(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    driver.Send(platform::TextTyped{arguments.Rest()});
}

void Resize(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const int width = arguments.Int();
    const int height = arguments.Int();
    if (!app::IsWindowSide(width) || !app::IsWindowSide(height)) {
        throw DriveError("No window can have that size");
    }
    driver.GetPlatform().virtualWindow->Resize(width, height);
    // Resize goes to the window directly, not through Send, so the frame that meets the new size
    // is run here.
    driver.RunFrames();
}

void Focus(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const std::string state = arguments.Word();
    if (state != "on" && state != "off") {
        throw DriveError("'" + state + "' is neither on nor off");
    }
    driver.Send(platform::FocusChanged{state == "on"});
}

}  // namespace ottra::drive
