#pragma once

#include <string>

#include "museum/IMuseumManager.h"

namespace ottra::museum {

/// The texts and icon of each of the thirty exhibits, "Museum_01" to "Museum_30", as the popups show them.
class MuseumItemHelper {
public:
    /// The exhibit's text id with "{0}" where the kind of text goes: "MUSEUM_ITEM_{0}_07".
    static std::string GetString(const IMuseumItem& item);
    /// The exhibit's name in the current language.
    static std::string Name(const IMuseumItem& item);
    /// "MuseumItemIcon07".
    static std::string GetIconImageId(const IMuseumItem& item);
};

}  // namespace ottra::museum
