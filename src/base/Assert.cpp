#include "base/Assert.h"

#include "base/Log.h"
#include "base/Text.h"

namespace ottra {

bool Assert::Check(bool condition, std::string_view message, std::source_location where) {
    if (!condition) {
        Report(message, where);
    }
    return condition;
}

void Assert::Report(std::string_view message, const std::source_location& where) {
    // The line's fixed form drops every "at" from the frame, even inside a name.
    const std::string frame = ReplaceAll(where.function_name(), "at", "");
    Log::Warning("[Assert ] {}: {}", frame.empty() ? "UNKNOWN" : frame, message);
}

}  // namespace ottra
