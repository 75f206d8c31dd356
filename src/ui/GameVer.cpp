/*
 * Keeps a version as the text it was given and parses it into three integers anew for each
 * comparison.
 */
#include "ui/GameVer.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "platform/Platform.h"

namespace ottra {

GameVer::GameVer() : GameVer(platform::Current().device.applicationVersion) {}

GameVer::GameVer(std::string version) : _ver(std::move(version)) {}

bool GameVer::IsLowerThan(const GameVer& ver) const {
    const auto own = TryParserVersion();
    const auto other = ver.TryParserVersion();
    // Arrays compare element by element from the left, so 1.9.0 is lower than 1.10.0, which a
    // comparison of texts would get wrong. If either side fails to parse, the answer is false.
    return own && other && *own < *other;
}

std::optional<std::array<int, 3>> GameVer::TryParserVersion() const {
    const std::vector<std::string> pieces = Split(_ver, ".");
    std::array<int, 3> numbers{};
    if (pieces.size() != numbers.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> number = Parse<int>(pieces[i]);
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    return numbers;
}

}  // namespace ottra
