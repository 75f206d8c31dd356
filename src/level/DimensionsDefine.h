#pragma once

namespace ottra::level {

/// Sizes in table units. x grows to the right, y upwards, and every position is a centre.
struct DimensionsDefine {
    static constexpr float NORMAL_CARD_SIZE_X = 129.6f;
    static constexpr float NORMAL_CARD_SIZE_Y = 198.4f;
    static constexpr float NORMAL_CARD_DOUBLE_SIZE_X = 162;
    static constexpr float NORMAL_CARD_DOUBLE_SIZE_Y = 248;
    static constexpr float QUEST_ITEM_CARD_SIZE_X = 337.28f;
    static constexpr float QUEST_ITEM_CARD_SIZE_Y = 317.44f;

    static constexpr float TABLE_WIDTH = 2048;
    static constexpr float TABLE_HEIGHT = 1536;

    // The part of a table that every screen shows, clear of the buttons.
    static constexpr float SAFE_AREA_WIDTH = 1450;
    static constexpr float SAFE_AREA_HEIGHT = 600;
    static constexpr float SAFE_AREA_OFFSET_X = 0;
    static constexpr float SAFE_AREA_OFFSET_Y = 50;

    static constexpr int MAX_TABLES_COUNT = 10;
    static constexpr int MAX_SAFE_AREAS_COUNT = 10;
    static constexpr int DEFAULT_BOMB_STEPS_COUNT = 5;
};

}  // namespace ottra::level
