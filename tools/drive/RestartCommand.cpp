/*
 * Restarts the game through the driver, then answers with the frame counter read afterwards.
 */
#include "drive/RestartCommand.h"

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/Time.h"

namespace ottra::drive {

void Restart(Driver& driver, Arguments& /*arguments*/, Json& answer) {
    driver.Restart();
    answer["frame"] = Time::Frame();
}

}  // namespace ottra::drive
