#pragma once

#include "base/EnumNames.h"

namespace ottra::tutorial {

/// What a marked screen object is. Layouts name these values, so their order is fixed.
enum class eMarker {
    LEVEL_START_WINDOW_BOOST_CUT,         ///< The cut toggle of the start popup with boosts.
    LEVEL_START_WINDOW_BOOST_WINDMILL,    ///< Its wind-mill toggle.
    LEVEL_START_WINDOW_BOOST_WILD_CARDS,  ///< Its wild-cards toggle.
    LEVEL_START_WINDOW_PLAY_BTN,          ///< Its play button.
    MUSEUM_BUTTON,                        ///< The map's button into the museum.
    MUSEUM_BUILD_BUTTON,                  ///< The museum's buy button.
    MUSEUM_ITEM_BUY_WINDOW_BUTTON,        ///< The buy button of an exhibit in the museum's buy popup.
    MUSEUM_VISITOR_BONUS_COLLECT_BUTTON,  ///< The button that collects the visitors' coins.
    MUSEUM_LEAVE_BUTTON,                  ///< The museum's way back to the map.
    START_LEVEL_BTN,                      ///< A button that starts the next level.
};

constexpr auto EnumNames(eMarker) {
    return NamesInOrder<eMarker>("LEVEL_START_WINDOW_BOOST_CUT", "LEVEL_START_WINDOW_BOOST_WINDMILL",
                                 "LEVEL_START_WINDOW_BOOST_WILD_CARDS", "LEVEL_START_WINDOW_PLAY_BTN", "MUSEUM_BUTTON",
                                 "MUSEUM_BUILD_BUTTON", "MUSEUM_ITEM_BUY_WINDOW_BUTTON",
                                 "MUSEUM_VISITOR_BONUS_COLLECT_BUTTON", "MUSEUM_LEAVE_BUTTON", "START_LEVEL_BTN");
}

}  // namespace ottra::tutorial
