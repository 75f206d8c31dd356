#pragma once

#include <array>
#include <optional>
#include <string>

namespace ottra {

/// A version of the form major.minor.patch. One of any other form is neither lower nor greater than anything.
class GameVer {
public:
    /// The running application's version.
    GameVer();
    explicit GameVer(std::string version);

    const std::string& Version() const { return _ver; }
    bool IsCorrectVersiont() const { return TryParserVersion().has_value(); }

    /// Compares the texts, so "1.02.3" differs from "1.2.3".
    bool IsEqual(const GameVer& ver) const { return _ver == ver._ver; }
    bool IsLowerThan(const GameVer& ver) const;
    bool IsGreaterThan(const GameVer& ver) const { return ver.IsLowerThan(*this); }

private:
    std::optional<std::array<int, 3>> TryParserVersion() const;

    std::string _ver;
};

using IGameVer = GameVer;

}  // namespace ottra
