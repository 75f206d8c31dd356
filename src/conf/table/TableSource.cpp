/*
 * Converts text tables into the JSON document that tables are built from. Load walks a folder and
 * passes each file's text to Set, which splits lines into cells, checks them against the column
 * types and stores the JSON with the source line of each row. Document joins the stored tables
 * into one object, and Locate uses the remembered lines to turn a table and row back into a file
 * position.
 */
#include "conf/table/TableSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <tuple>
#include <utility>

#include "base/Numbers.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "conf/table/ColHeader.h"
#include "platform/FileStore.h"

namespace ottra::conf {

namespace {

/// Cuts a line at each "|" and trims the pieces. A backslash escapes "|" and itself, and makes "n" a line break.
std::vector<std::string> SplitCells(std::string_view line) {
    // Starting with one cell means n separators give n + 1 cells, so "a|" has a second, empty one.
    std::vector<std::string> cells(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '|') {
            cells.emplace_back();
        } else if (line[i] == '\\' && i + 1 < line.size()) {
            // The escaped character is taken here, out of reach of the separator test, so "a\|b"
            // stays one cell. A backslash at the very end of the line has nothing to escape and is
            // kept.
            ++i;
            cells.back() += line[i] == 'n' ? '\n' : line[i];
        } else {
            cells.back() += line[i];
        }
    }
    for (std::string& cell : cells) {
        cell = std::string(Trim(cell));
    }
    return cells;
}

/// Reads "name:type" or "name:type:unique".
Json ParseColumn(std::string_view heading) {
    const std::vector<std::string> words = Split(heading, ":");
    const bool isUnique = words.size() == 3 && words[2] == "unique";
    // The word count is tested first, which keeps words[1] in range. A third word other than
    // "unique" is refused.
    if ((words.size() != 2 && !isUnique) || !ParseColumnType(words[1])) {
        throw ConfError(fmt::format("\"{}\" is no heading such as price:int or key:string:unique", heading));
    }
    return {{"key", words[0]}, {"type", words[1]}, {"is_unique", isUnique}};
}

template <class T>
std::optional<Json> ParseScalar(std::string_view text) {
    const auto value = Parse<T>(text);
    return value ? std::optional(Json(*value)) : std::nullopt;
}

std::optional<Json> ParseInts(std::string_view text) {
    Json numbers = Json::array();
    for (const std::string& word : SplitWords(text)) {
        const auto number = Parse<int>(word);
        // One bad word rejects the whole list rather than leaving a shorter one.
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return std::optional<Json>(std::move(numbers));
}

std::optional<Json> ParseCell(const std::string& text, eType type) {
    switch (type) {
        case eType::INT: return ParseScalar<int>(text);
        case eType::BOOL: return ParseScalar<bool>(text);
        case eType::FLOAT: return ParseScalar<double>(text);
        case eType::STRING: return std::optional(Json(text));
        // Only checked here: the document keeps the text, and Val parses it again.
        case eType::DATETIME: return DateTime::ParseIso(text) ? std::optional(Json(text)) : std::nullopt;
        case eType::INT_ARRAY: return ParseInts(text);
        case eType::INT_RANGE: return SplitWords(text).size() == 2 ? ParseInts(text) : std::nullopt;
    }
    return std::nullopt;
}

Json ParseRow(const std::vector<std::string>& cells, const Json& columns) {
    if (cells.size() != columns.size()) {
        throw ConfError(fmt::format("{} cells under {} columns", cells.size(), columns.size()));
    }
    Json row = Json::array();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // An empty cell is null for every type, strings included, and Val then treats it as having
        // no value.
        if (cells[i].empty()) {
            row.push_back(nullptr);
            continue;
        }
        const auto type = columns[i]["type"].get<std::string>();
        // ParseColumn let only known types into the columns, so the optional holds a value.
        const auto cell = ParseCell(cells[i], *ParseColumnType(type));
        if (!cell) {
            throw ConfError(fmt::format("{}: \"{}\" is no {}", columns[i]["key"].get<std::string>(), cells[i], type));
        }
        row.push_back(*cell);
    }
    return row;
}

/// Puts "wheel_8" before "wheel_15": the game takes wheels in the document's order.
auto SortKey(const std::string& name) {
    // For "wheel_8" the stem is "wheel_" and the size 7; for "wheel_15" the size is 8, so the
    // shorter number sorts first. A name of digits alone has an empty stem, as npos + 1 wraps to
    // 0.
    const std::size_t stemLength = name.find_last_not_of("0123456789") + 1;
    return std::tuple(name.substr(0, stemLength), name.size(), name);
}

}  // namespace

TableSource TableSource::Load(const std::filesystem::path& folder) {
    TableSource source;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != EXTENSION) {
            continue;
        }

        const std::string name = path.stem().string();
        // Names come from the stem alone, so files in different subfolders can collide; Set would
        // silently replace the earlier table.
        if (source._files.contains(name)) {
            throw ConfError(fmt::format("{}: {} has the same name", path.string(), source.Locate({name})));
        }
        const auto text = platform::ReadWholeFile(path);
        if (!text) {
            throw ConfError(path.string() + ": cannot be read");
        }
        source.Set(name, *text, path.string());
    }
    return source;
}

void TableSource::Set(const std::string& tableName, std::string_view text, std::string fileName) {
    File file{.name = fileName.empty() ? tableName + std::string(EXTENSION) : std::move(fileName)};
    Json columns = Json::array();
    Json rows = Json::array();

    // Declared outside the try block so that the handler can report the line being read. Skipped
    // lines are counted too.
    int lineNumber = 0;
    try {
        for (const std::string& line : Split(text, "\n")) {
            ++lineNumber;
            if (Trim(line).empty() || line.starts_with('#')) {
                continue;
            }
            if (columns.empty()) {
                for (const std::string& heading : SplitCells(line)) {
                    columns.push_back(ParseColumn(heading));
                }
            } else {
                rows.push_back(ParseRow(SplitCells(line), columns));
                file.rowLines.push_back(lineNumber);
            }
        }
    } catch (const ConfError& error) {
        throw ConfError(fmt::format("{}:{}: {}", file.name, lineNumber, error.Problem()));
    }

    file.json = std::make_shared<const Json>(Json{{"columns", std::move(columns)}, {"data", std::move(rows)}});
    // Reached only when the whole text has parsed, so a failed Set leaves an earlier table of that
    // name in place.
    _files.insert_or_assign(tableName, std::move(file));
}

Json TableSource::Document() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : _files) {
        names.push_back(name);
    }
    std::ranges::sort(names, {}, SortKey);

    Json tables = Json::object();
    for (const std::string& name : names) {
        tables[name] = *_files.at(name).json;
    }
    return {{"Tables", std::move(tables)}};
}

std::string TableSource::Locate(const ConfPlace& place) const {
    const auto found = _files.find(place.table);
    if (found == _files.end()) {
        return place.table + std::string(EXTENSION);
    }
    const File& file = found->second;
    // Without a row, or with one past the end, the answer is the file name alone.
    const bool hasLine = place.row && *place.row < Count(file.rowLines);
    return hasLine ? fmt::format("{}:{}", file.name, file.rowLines[*place.row]) : file.name;
}

}  // namespace ottra::conf
