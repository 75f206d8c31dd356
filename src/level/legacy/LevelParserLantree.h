#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "level/legacy/LegacyCard.h"

namespace ottra::level::legacy {

/// Reads the old level format, a card a line: "x,y,open,rotation,butterfly,crowns[,item id,sp1|sp2|sp4]".
/// Its field is 1024 by 768 with the origin at the top left.
class LevelParserLantree {
public:
    /// Gives the text resource of that name, if there is one.
    using TextSource = std::function<std::optional<std::string>(const std::string& name)>;

    explicit LevelParserLantree(TextSource texts) : _texts(std::move(texts)) {}

    /// Calls back at once, with nothing for a level that is missing or malformed.
    void Load(const std::string& levelName, const std::function<void(std::optional<LevelDataImpl>)>& callback) const;

    /// One bad line spoils the whole level.
    static std::optional<LevelDataImpl> ParseLevel(std::string_view text);

private:
    TextSource _texts;
};

using ILevelParser = LevelParserLantree;

}  // namespace ottra::level::legacy
