/*
 * Derives device facts for the analytics: phone or tablet, the screen's diagonal and a language's
 * English name. The versions without arguments read the current platform window and pass its size
 * and dpi to the same calculations as the one with arguments, so that one can be tried with
 * made-up screens. Nothing is cached, so a changed window shows in the next call.
 */
#include "analytics/client/DeviceInfo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Platform.h"

namespace ottra::kvanalytics {
namespace {

constexpr float TABLET_MIN_INCHES = 6.5f;

float Diagonal(Vec2 screenPixels, float dpi) {
    return std::hypot(screenPixels.x / dpi, screenPixels.y / dpi);
}

}  // namespace

DeviceInfo::eDeviceType DeviceInfo::GetDeviceType(Vec2 screenPixels, float dpi) {
    const int longSide = static_cast<int>(std::max(screenPixels.x, screenPixels.y));
    // At least 1, so that the integer division below never divides by zero.
    const int shortSide = std::max(1, static_cast<int>(std::min(screenPixels.x, screenPixels.y)));
    // The division drops the fraction, so the test means a ratio below 2. 2048 x 1536 gives 1 and,
    // at 9.7 inches, a tablet; 2400 x 1080 gives 2 and is a phone at any size. Exactly 6.5 inches
    // is still a phone.
    return longSide / shortSide < 2 && Diagonal(screenPixels, dpi) > TABLET_MIN_INCHES ? eDeviceType::TABLET
                                                                                       : eDeviceType::PHONE;
}

DeviceInfo::eDeviceType DeviceInfo::GetDeviceType() {
    const platform::Window& window = platform::Current().window;
    return GetDeviceType(window.Size(), window.Dpi());
}

float DeviceInfo::DeviceDiagonalSizeInInches() {
    const platform::Window& window = platform::Current().window;
    return Diagonal(window.Size(), window.Dpi());
}

std::string DeviceInfo::LanguageName(std::string_view code) {
    static constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
        {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},     {"el", "Greek"},
        {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"}, {"fr", "French"},     {"he", "Hebrew"},
        {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
        {"nl", "Dutch"},      {"no", "Norwegian"},  {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    // The match is exact and case-sensitive: "en" finds "English", while "EN" or "en-US" falls
    // through to "Unknown".
    for (const auto& [known, name] : NAMES) {
        if (known == code) {
            return std::string(name);
        }
    }
    return "Unknown";
}

}  // namespace ottra::kvanalytics
