/*
 * Looks up values by name, scanning the table at each request for whole numbers and using a map
 * filled once for texts. An unknown name does not throw in either.
 */
#include "conf/areas/KeyedValues.h"

#include "base/Assert.h"

namespace ottra::conf {

int NamedInts::operator[](std::string_view id) const {
    for (const Row& row : _table) {
        // The first match wins, so a repeated id goes unnoticed here.
        if (row[0].Str() == id) {
            return row[1].Int();
        }
    }
    Assert::Check(false, "{}.GetValue: unknown id {}", _area, id);
    return 0;
}

NamedTexts::NamedTexts(const Table& table) {
    for (const Row& row : table) {
        // `emplace` leaves an existing entry alone and reports false, which exposes the repeated
        // key.
        if (!_texts.emplace(row["key"].Str(), row["value"].Str()).second) {
            row.Fail("the key is repeated");
        }
    }
}

std::optional<std::string> NamedTexts::GetValue(std::string_view key) const {
    const auto found = _texts.find(key);
    if (found == _texts.end()) {
        Assert::Check(false, "Key not exists.");
        return std::nullopt;
    }
    return found->second;
}

}  // namespace ottra::conf
