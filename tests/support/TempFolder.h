#pragma once

#include "platform/TemporaryFolder.h"

namespace ottra::test {

using TempFolder = platform::TemporaryFolder;

}  // namespace ottra::test
