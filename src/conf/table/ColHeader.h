#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/DateTime.h"
#include "base/EnumNames.h"

namespace ottra::conf {

enum class eType { INT, BOOL, STRING, FLOAT, DATETIME, INT_ARRAY, INT_RANGE };

constexpr auto EnumNames(eType) {
    return NamesInOrder<eType>("INT", "BOOL", "STRING", "FLOAT", "DATETIME", "INT_ARRAY", "INT_RANGE");
}

/// The type that a document calls "int", "int_array" and so on. Nothing for any other name.
std::optional<eType> ParseColumnType(std::string_view name);

/// One column of a table.
class ColHeader {
public:
    ColHeader(std::string tableName, std::string key, eType type, int index, bool isUnique)
        : _tableName(std::move(tableName)), _key(std::move(key)), _type(type), _index(index), _isUnique(isUnique) {}

    const std::string& TableName() const { return _tableName; }
    const std::string& Key() const { return _key; }
    eType Type() const { return _type; }
    int Index() const { return _index; }
    /// Whether the column's values identify rows.
    bool IsUnique() const { return _isUnique; }

    /// Whether rows can be looked up in this column by a key of type `T`.
    template <class T>
    bool ValidateType() const {
        return (_type == eType::INT && std::is_same_v<T, int>) || (_type == eType::BOOL && std::is_same_v<T, bool>) ||
               (_type == eType::STRING && std::is_same_v<T, std::string>) ||
               (_type == eType::FLOAT && std::is_same_v<T, float>) ||
               (_type == eType::DATETIME && std::is_same_v<T, DateTime>);
    }

private:
    std::string _tableName;
    std::string _key;
    eType _type;
    int _index;
    bool _isUnique;
};

using IColHeader = ColHeader;

}  // namespace ottra::conf
