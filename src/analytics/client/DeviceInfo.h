#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/EnumNames.h"
#include "engine/Math.h"

namespace ottra::kvanalytics {

/// What the analytics tell of the device.
class DeviceInfo {
public:
    enum class eDeviceType : std::uint8_t { TABLET, PHONE };

    /// A tablet is not much longer than wide and measures more than 6.5 inches across.
    static eDeviceType GetDeviceType(Vec2 screenPixels, float dpi);
    static eDeviceType GetDeviceType();
    /// The screen's diagonal, from its pixels and dots per inch.
    static float DeviceDiagonalSizeInInches();
    /// The language's name in English, such as "English", for a two-letter code; "Unknown" for any other.
    static std::string LanguageName(std::string_view code);
};

}  // namespace ottra::kvanalytics
