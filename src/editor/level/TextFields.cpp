/*
 * Converts numbers to and from text and maps suits and faces to positions in dropdown lists. A
 * list holds the known values in the order of their enum numbers and then UNKNOWN, so the entry of
 * a known value is its enum number and UNKNOWN sits at the count. The functions for names, entries
 * and values rely on this shared order and must change together.
 */
#include "editor/level/TextFields.h"

#include <fmt/core.h>

#include "base/EnumNames.h"
#include "base/Parse.h"

namespace ottra::editor::level::fields {

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::string Show(float value) {
    return fmt::format("{}", value);
}

std::string Show(int value) {
    return fmt::format("{}", value);
}

std::vector<std::string> SuitNames() {
    std::vector<std::string> names;
    for (int i = 0; i < model::SUITS_COUNT; ++i) {
        names.push_back(ToString(static_cast<model::eSuit>(i)));
    }
    names.push_back(ToString(model::eSuit::UNKNOWN));
    return names;
}

int SuitEntry(model::eSuit suit) {
    const int value = static_cast<int>(suit);
    // With four suits, value 2 gives entry 2, and a value outside 0 to 3 gives entry 4, the
    // UNKNOWN row.
    return value >= 0 && value < model::SUITS_COUNT ? value : model::SUITS_COUNT;
}

model::eSuit SuitOfEntry(int entry) {
    return entry >= 0 && entry < model::SUITS_COUNT ? static_cast<model::eSuit>(entry) : model::eSuit::UNKNOWN;
}

std::vector<std::string> FaceNames() {
    std::vector<std::string> names;
    for (int i = 0; i < model::FACES_COUNT; ++i) {
        names.push_back(ToString(static_cast<model::eCardFace>(i)));
    }
    names.push_back(ToString(model::eCardFace::UNKNOWN));
    return names;
}

int FaceEntry(model::eCardFace face) {
    const int value = static_cast<int>(face);
    return value >= 0 && value < model::FACES_COUNT ? value : model::FACES_COUNT;
}

model::eCardFace FaceOfEntry(int entry) {
    // The last row and entries out of range, negative ones included, read as UNKNOWN.
    return entry >= 0 && entry < model::FACES_COUNT ? static_cast<model::eCardFace>(entry) : model::eCardFace::UNKNOWN;
}

}  // namespace ottra::editor::level::fields
