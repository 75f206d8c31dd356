/*
 * Lets frames run, either a given number, until something appears, or after a jump of the virtual
 * clock, and also shows layouts, saves pictures and reports measurements. The commands that change
 * time or the scene run frames before they return, so that the next command meets a game that has
 * reacted. Timings come from the driver's own statistics, memory from the system.
 */
#include "drive/RunCommands.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "base/Numbers.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/layout/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

namespace ottra::drive {
namespace {

/// To a thousandth; 0 for no values.
double Percentile(const std::vector<double>& sorted, int percent) {
    // The values must be in ascending order. The index is cut down to a whole number: of 10
    // values, percent 50 takes index 9 * 50 / 100 = 4, and percent 99 takes index 8, not the
    // largest.
    return sorted.empty() ? 0 : std::round(sorted[(sorted.size() - 1) * percent / 100] * 1000) / 1000;
}

long ResidentMebibytes() {
    long allPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    // The file counts in pages, and the product is taken before the shift: 51200 pages of 4096
    // bytes give 200. If the file cannot be read, the zeros above stay and the answer is 0.
    return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

// Without a name the parent is a canvas found in the scenes, or null if there is none. Where
// several active objects share the name, the first in hierarchy order is taken.
SceneObject* FindParentToShowIn(Arguments& arguments) {
    if (arguments.IsEmpty()) {
        const auto canvas = Engine::Get().Scenes().FindComponent<Canvas>();
        return canvas ? &canvas->Object() : nullptr;
    }
    const std::string name = arguments.Word();
    const auto found = FindActive(name);
    if (found.empty()) {
        throw DriveError("No object '" + name + "' is shown");
    }
    return found.front();
}

}  // namespace

void Frames(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    driver.RunFrames(arguments.Int());
}

void Wait(Driver& driver, Arguments& arguments, Json& answer) {
    const bool isScene = arguments.TakeIf("scene");
    const std::string name = arguments.Rest();
    const auto hasCome = [&] {
        // An object has come only once a tap can reach it; being in the scene but covered or out
        // of view is not enough. A scene has come once it is the active one.
        return isScene ? Engine::Get().Scenes().Active().Name() == name : FindTapPoint(name).has_value();
    };
    if (!driver.RunUntil(hasCome)) {
        throw DriveError("Waited in vain for '" + name + "'; the scene is '" + Engine::Get().Scenes().Active().Name() +
                         "'");
    }
    if (isScene) {
        driver.RunFrames();  // A scene arrives at the end of a frame; the next one starts and draws it.
    }
    answer["frame"] = Time::Frame();
}

void Skip(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    driver.GetPlatform().virtualClock->Skip(arguments.Number());
    // The jump alone moves only the clock; the game reacts to the new time in the frames that
    // follow.
    driver.RunFrames();
}

void Show(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const std::string layout = arguments.Word();
    Instantiate(layout, FindParentToShowIn(arguments));
    driver.RunFrames();
}

void Shot(Driver& /*driver*/, Arguments& arguments, Json& /*answer*/) {
    const std::string path = arguments.Rest();
    // A fresh build folder has none of the folders that scripts keep their pictures in.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // Left unread: a folder that could not be made shows up below as a picture that cannot be
    // written.
    std::error_code error;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
    Renderer& renderer = Engine::Get().GetRenderer();
    if (!renderer.Screenshot().SavePng(path)) {
        throw DriveError("Cannot write '" + path + "'");
    }
}

void Stats(Driver& driver, Arguments& /*arguments*/, Json& answer) {
    Driver::FrameStats stats = driver.TakeFrameStats();
    // Both Percentile and the maximum, read from the back, depend on this order.
    std::ranges::sort(stats.milliseconds);
    answer["frames"] = Count(stats.milliseconds);
    answer["frame_ms_p50"] = Percentile(stats.milliseconds, 50);
    answer["frame_ms_p99"] = Percentile(stats.milliseconds, 99);
    answer["frame_ms_max"] = stats.milliseconds.empty() ? 0 : stats.milliseconds.back();
    answer["frame_ms_max_steady"] = stats.slowestSteadyMilliseconds;
    answer["batches_max"] = stats.mostBatches;
    answer["warnings"] = driver.GetLog().Warnings();
    answer["rss_mib"] = ResidentMebibytes();
}

}  // namespace ottra::drive
