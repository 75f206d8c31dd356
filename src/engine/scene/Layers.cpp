/*
 * Numbers layer names in order of first use; names are never removed, so a number keeps its
 * meaning.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace ottra::Layers {
namespace {

// A deque, because adding at its end leaves references given out by `Name` valid.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

int Id(std::string_view name) {
    auto& names = Names();
    // An unknown name gives the list's size: 1 while only "Default" exists, 32 when full.
    const int id = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    if (id == MAX_COUNT) {
        throw std::length_error("There is no room for the layer '" + std::string(name) + "'");
    }
    if (id == std::ssize(names)) {
        names.emplace_back(name);
    }
    return id;
}

const std::string& Name(int id) {
    return Names().at(static_cast<std::size_t>(id));
}

}  // namespace ottra::Layers
