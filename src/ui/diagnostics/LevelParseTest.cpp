/*
 * Loads level 1-1 through the old format's parser on waking, and discards what comes back.
 */
#include "ui/diagnostics/LevelParseTest.h"

#include "engine/resources/Resources.h"
#include "level/legacy/LevelParserLantree.h"

namespace ottra {

void LevelParseTest::OnWake() {
    level::legacy::LevelParserLantree(Resources::ReadAsset).Load("1-1", [](const auto&) {});
}

}  // namespace ottra
