#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conf/table/Table.h"

// The ways in which the areas of the configuration read a table.

namespace ottra::conf {

/// A table with a unique column "key". A key without a row throws `ConfError`.
class KeyedValues {
public:
    explicit KeyedValues(const Table& table) : _rows(table.ByIndex<std::string>("key")) {}

    const Row& operator[](const std::string& key) const { return _rows[key]; }

private:
    const TableIndex<std::string>& _rows;
};

/// Whole numbers in the second column, named by the first. An unknown id warns and reads as 0.
class NamedInts {
public:
    /// `area` names the reader in the warning.
    NamedInts(const Table& table, std::string_view area) : _table(table), _area(area) {}

    int operator[](std::string_view id) const;

private:
    const Table& _table;
    std::string _area;
};

/// Texts in the columns "key" and "value". A repeated key throws `ConfError`.
class NamedTexts {
public:
    explicit NamedTexts(const Table& table);

    /// Warns and gives nothing for an unknown key.
    std::optional<std::string> GetValue(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

/// One `Wrapper(row)` for each row, in order.
template <class Wrapper>
std::vector<Wrapper> WrapRows(const Table& table) {
    return std::vector<Wrapper>(table.begin(), table.end());
}

}  // namespace ottra::conf
