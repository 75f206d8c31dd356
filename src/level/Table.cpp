/*
 * Places a level's tables and their repeated safe areas by index, and turns a coordinate back into
 * an index.
 */
#include "level/Table.h"

#include <algorithm>

#include "base/Numbers.h"

namespace ottra::level {

float Table::SafeAreaRect::X() const {
    return _mainRect.X() + DimensionsDefine::SAFE_AREA_OFFSET_X + static_cast<float>(_index) * Width();
}

Table::Table(int index) : _index(index), _tableRect(index) {
    SetSafeAreaRepeats(1);
}

int Table::CalcIndex(float y) {
    // With a height of H, a y of 0.4H gives 0.9 and so table 0, 0.5H gives table 1, and -1.4H
    // gives -0.9, still table 0.
    return TruncateToInt((y + DimensionsDefine::TABLE_HEIGHT / 2) / DimensionsDefine::TABLE_HEIGHT);
}

int Table::CalcIndexSafeAreaRepeatIndex(float x) {
    return TruncateToInt((x + DimensionsDefine::SAFE_AREA_WIDTH / 2) / DimensionsDefine::SAFE_AREA_WIDTH);
}

void Table::SetSafeAreaRepeats(int repeats) {
    if (repeats < 1) {
        return;
    }
    _safeAreas.clear();
    for (int index = 0; index < std::min(repeats, DimensionsDefine::MAX_SAFE_AREAS_COUNT); ++index) {
        _safeAreas.emplace_back(_tableRect, index);
    }
}

}  // namespace ottra::level
