/*
 * Starts a cut scene by name, or waits for the last started one to end and reports its result. The
 * two calls share `lastEnd`, so "end" fails if no scene was started before it.
 */
#include "drive/CutSceneCommands.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "cutscene/CutSceneManager.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"

namespace ottra::drive {
namespace {

/// What the last scene's callback said; empty until it has come.
std::shared_ptr<std::optional<bool>> lastEnd;

}  // namespace

void CutScene(Driver& driver, Arguments& arguments, Json& answer) {
    const std::string name = arguments.Word();
    // "end" is taken as the order to wait, so no scene of that name can be started.
    if (name == "end") {
        const auto end = lastEnd;
        if (!end || !driver.RunUntil([end] { return end->has_value(); })) {
            throw DriveError("No cut scene has ended");
        }
        answer["isShare"] = **end;
        return;
    }
    const bool showOnTop = arguments.TakeIf("top");
    const bool hasShare = arguments.TakeIf("share");
    lastEnd = std::make_shared<std::optional<bool>>();
    // The callback holds its own slot, so a late answer from an earlier scene cannot pass for this
    // one's.
    CutSceneManager::Create(name, [end = lastEnd](bool isShare) { *end = isShare; }, showOnTop, hasShare);
    driver.RunFrames();
}

}  // namespace ottra::drive
