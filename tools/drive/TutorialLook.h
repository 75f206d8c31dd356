#pragma once

#include "base/Json.h"

/// The members of `look` that read the lessons.
namespace ottra::drive {

/// Each lesson that has passed, as "KEY COUNT", in id order.
Json LookAtPasses();
/// The keys of the lessons that show now, in the order they began; empty on a screen without lessons.
Json LookAtLessons();

}  // namespace ottra::drive
