#pragma once

#include <vector>

#include "level/DimensionsDefine.h"
#include "level/Rect.h"

namespace ottra::level {

/// One screenful of a level. Tables stand in a column, and a table's safe area may repeat to the right.
class Table {
public:
    class TableRect final : public IRect {
    public:
        explicit TableRect(int index) : _index(index) {}

        float X() const override { return 0; }
        float Y() const override { return static_cast<float>(_index) * Height(); }
        float Width() const override { return DimensionsDefine::TABLE_WIDTH; }
        float Height() const override { return DimensionsDefine::TABLE_HEIGHT; }

    private:
        int _index;
    };

    class SafeAreaRect final : public IRect {
    public:
        SafeAreaRect(const TableRect& mainRect, int index) : _mainRect(mainRect), _index(index) {}

        float X() const override;
        float Y() const override { return _mainRect.Y() + DimensionsDefine::SAFE_AREA_OFFSET_Y; }
        float Width() const override { return DimensionsDefine::SAFE_AREA_WIDTH; }
        float Height() const override { return DimensionsDefine::SAFE_AREA_HEIGHT; }

    private:
        TableRect _mainRect;
        int _index;
    };

    explicit Table(int index);

    int TableIndex() const { return _index; }
    const IRect& Rect() const { return _tableRect; }
    /// From left to right; at least one.
    const std::vector<SafeAreaRect>& SafeAreas() const { return _safeAreas; }

    /// The table that `y` lies on. Rounds towards zero, so the space just below table 0 still belongs to it.
    static int CalcIndex(float y);
    /// The repeat of the safe area that `x` lies in, rounded the same way.
    static int CalcIndexSafeAreaRepeatIndex(float x);

    /// At most MAX_SAFE_AREAS_COUNT; a count below 1 is ignored.
    void SetSafeAreaRepeats(int repeats);

private:
    int _index;
    TableRect _tableRect;
    std::vector<SafeAreaRect> _safeAreas;
};

using ITable = const Table;
using ITableEditor = Table;

}  // namespace ottra::level
