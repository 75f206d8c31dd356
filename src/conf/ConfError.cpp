/*
 * Builds the message of a configuration error by putting the known part of its place before the
 * problem: table "chapters" and row 3 give "Table chapters, row 3: ...".
 */
#include "conf/ConfError.h"

#include <fmt/format.h>

#include <utility>

namespace ottra::conf {

namespace {

std::string Describe(const ConfPlace& place, std::string_view problem) {
    if (place.table.empty()) {
        return std::string(problem);
    }
    if (!place.row) {
        return fmt::format("Table {}: {}", place.table, problem);
    }
    return fmt::format("Table {}, row {}: {}", place.table, *place.row, problem);
}

}  // namespace

// The base is initialised before the members, so Describe reads `place` before it is moved from.
ConfError::ConfError(ConfPlace place, std::string_view problem)
    : std::runtime_error(Describe(place, problem)), _place(std::move(place)), _problem(problem) {}

}  // namespace ottra::conf
