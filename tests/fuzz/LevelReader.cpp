// Any text is either refused or gives a level that can be written and read back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "base/Log.h"
#include "level/Level.h"
#include "level/legacy/LevelParserLantree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ottra;
    Log::SetEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    level::legacy::LevelParserLantree::ParseLevel(text);
    if (const auto level = level::ParseLevel(1, text)) {
        level->Mode();
        const std::string written = WriteJson(level->Serialize());
        const auto reread = level::ParseLevel(1, written);
        if (!reread || WriteJson(reread->Serialize()) != written) {
            std::abort();
        }
    }
    return 0;
}
