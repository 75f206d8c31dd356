/*
 * Asks the game's scene loader for a scene, then runs frames until the active scene bears that
 * name or the usual 120 virtual seconds are over.
 */
#include "drive/LoadCommand.h"

#include <nlohmann/json.hpp>

#include "core/loading/SceneLoader.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"

namespace ottra::drive {

void Load(Driver& driver, Arguments& arguments, Json& answer) {
    const std::string name = arguments.Rest();
    const auto loader = SceneLoader::Inst();
    if (!loader) {
        throw DriveError("No scene loader in the scene '" + Engine::Get().Scenes().Active().Name() + "'");
    }
    loader->LoadScene(name);
    if (!driver.RunUntil([&] { return Engine::Get().Scenes().Active().Name() == name; })) {
        throw DriveError("The scene '" + name + "' did not come");
    }
    // One more frame, so the new scene has started before the next command.
    driver.RunFrames();
    answer["frame"] = Time::Frame();
}

}  // namespace ottra::drive
