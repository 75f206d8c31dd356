/*
 * Builds the error's message, which tells a target that died from one never set.
 */
#include "base/Ref.h"

#include <fmt/core.h>

#include "base/TypeName.h"

namespace ottra {

DeadRefError::DeadRefError(const std::type_info& refType, bool wasSet)
    : std::logic_error(fmt::format("Used {} {}", wasSet ? "a dead" : "an empty", TypeName(refType))) {}

}  // namespace ottra
