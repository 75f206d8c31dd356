#pragma once

#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "model/special/CodeConvert.h"

namespace ottra::level {

enum class eLevelMode {
    NORMAL,              ///< One table, seen whole.
    SCROLLING_TO_RIGHT,  ///< One long table; the view follows the leftmost card.
    VIRTUAL_TABLE,       ///< Tables above one another; the view climbs when a table's ladders are gone.
    _END,
};
constexpr auto EnumNames(eLevelMode) {
    return NamesInOrder<eLevelMode>("NORMAL", "SCROLLING_TO_RIGHT", "VIRTUAL_TABLE", "_END");
}

using LevelModeConvert = model::CodeConvert<eLevelMode>;

/// How the view moves over a level. A snapshot: later edits of the level do not reach it.
class ILevelMode {
public:
    using Coordinates = std::vector<std::pair<int, int>>;

    explicit ILevelMode(eLevelMode mode = eLevelMode::NORMAL, Coordinates coordinates = {})
        : _mode(mode), _coordinates(std::move(coordinates)) {}

    eLevelMode Mode() const { return _mode; }

    /// The centre (x, y) of each table in VIRTUAL_TABLE mode, lowest first; empty in the other modes.
    const Coordinates& TableCoordinates() const { return _coordinates; }

private:
    eLevelMode _mode;
    Coordinates _coordinates;
};

}  // namespace ottra::level
