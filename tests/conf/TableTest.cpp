/*
 * Checks JSON-built tables from construction to lookup: what each typed read returns, when a
 * mismatch is logged, and which shapes or keys throw ConfError. The Table tests share a helper
 * that builds one-column tables, and log captures are created before the tables they watch. The
 * last test covers the earlier step, where line-based text becomes the JSON document.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "conf/table/Table.h"
#include "conf/table/TableSource.h"
#include "support/LogCapture.h"

namespace ottra::conf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// `rows` is JSON text, an array of one-cell arrays, so a single cell 5 is written [[5]]. Expected
// messages rely on the fixed names "t" and "c".
Table OneColumn(const std::string& type, const std::string& rows, bool isUnique = false) {
    const Json column = {{"key", "c"}, {"type", type}, {"is_unique", isUnique}};
    return Table("t", {{"columns", Json::array({column})}, {"data", Json::parse(rows)}});
}

TEST(Table, CellsOfTheirOwnTypeReadWithoutWarning) {
    const test::LogCapture log;
    // Fractions are cut towards zero and 1e30 stops at the largest int. The text "12" is not
    // parsed in an int column: it reads 0 but still counts as filled, while null reads 0 and
    // counts as empty.
    const Table ints = OneColumn("int", R"([[2.9], [-2.9], ["12"], [null], [1e30]])");
    std::vector<int> values;
    for (const Row& row : ints) {
        values.push_back(row["c"].Int());
    }
    EXPECT_THAT(values, ElementsAre(2, -2, 0, 0, 2147483647));
    EXPECT_FALSE(ints[2][0].IsEmpty());
    EXPECT_TRUE(ints[3][0].IsEmpty());

    EXPECT_TRUE(OneColumn("string", "[[5]]")[0][0].IsEmpty());
    EXPECT_THAT(OneColumn("int_array", R"([[[1.5, "x", 3]]])")[0][0].IntArr(), ElementsAre(1, 0, 3));
    EXPECT_EQ(OneColumn("int_range", "[[[5, 9, 12]]]")[0][0].IntRange(), (sIntRange{5, 9}));
    // Ticks are 100-nanosecond steps from the start of year 1: 719162 days before 1970, times
    // 864000000000 ticks a day.
    EXPECT_EQ(OneColumn("datetime", R"([["1970-01-01"]])")[0][0].DateTime().Ticks(), 621355968000000000);
    EXPECT_EQ(OneColumn("int_array", "[[[1]]]")[0][0].Float(), 0);
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST(Table, CellsOfAnotherTypeConvertAndWarn) {
    struct Case {
        const char* type;
        const char* cell;
        int asInt;
        bool asBool;
        const char* asText;
    };
    // Each case makes at least one read that is not of the column's own type, so a warning must
    // appear. Text becomes a bool by its word, not its number: "12" is 12 as an int but false as a
    // bool.
    for (const Case& c : {Case{"int", "-7", -7, true, "-7"},
                          {"int", "null", 0, false, "0"},
                          {"bool", "true", 1, true, "True"},
                          {"bool", "null", 0, false, "False"},
                          {"float", "-0.5", 0, true, "-0.5"},
                          {"float", "null", 0, false, "0.0"},
                          {"string", "\"12\"", 12, false, "12"},
                          {"string", "\"TRUE\"", 0, true, "TRUE"},
                          {"int_array", "[4]", 0, false, ""}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.type, c.cell));
        const test::LogCapture log;
        const Table table = OneColumn(c.type, fmt::format("[[{}]]", c.cell));
        EXPECT_EQ(table[0][0].Int(), c.asInt);
        EXPECT_EQ(table[0][0].Bool(), c.asBool);
        EXPECT_EQ(table[0][0].Str(), c.asText);
        EXPECT_THAT(log.Warnings(), testing::Contains(HasSubstr("Incorrect type for table: t, col: c, row: 0")));
    }
    EXPECT_THROW(OneColumn("int", "[[-1]]")[0][0].DateTime(), ConfError);
}

TEST(Table, MalformedTablesAreRefused) {
    // A type name is checked even when there are no rows, so "Int" fails by its capital alone.
    // "[[]]" fails because its row is shorter than the column list.
    const std::pair<const char*, const char*> typesAndRows[] = {{"Int", "[]"},
                                                                {"int", "[5]"},
                                                                {"int", "[[]]"},
                                                                {"datetime", "[[5]]"},
                                                                {"datetime", R"([["soon"]])"},
                                                                {"int_array", "[[5]]"},
                                                                {"int_range", "[[[5]]]"},
                                                                {"int", "{}"}};
    for (const auto& [type, rows] : typesAndRows) {
        EXPECT_THROW(OneColumn(type, rows), ConfError) << type << rows;
    }
    // Both nulls are indexed under the empty string, so they collide as duplicates.
    EXPECT_THROW(OneColumn("string", "[[null], [null]]", true), ConfError);
    EXPECT_THROW(
        Table("t",
              Json::parse(R"({"columns": [{"key": "a", "type": "int"}, {"key": "a", "type": "int"}], "data": []})")),
        ConfError);
}

TEST(Table, UniqueColumnsFindTheirRows) {
    const Table table = OneColumn("string", R"([["a"], [null]])", true);
    // Comparing addresses proves that the index refers to the table's own row and not to a copy.
    EXPECT_EQ(&table.ByIndex<std::string>("c")[""], &table[1]);
    EXPECT_THROW(table.ByIndex<std::string>("c")["A"], ConfError);
    EXPECT_THROW(table.ByIndex<int>("c"), ConfError);
    EXPECT_THROW(table[2], ConfError);
    EXPECT_THROW(table[0]["other"], ConfError);
    EXPECT_THAT([] { OneColumn("int", "[]").ByIndex<int>("c"); },
                ThrowsMessage<ConfError>(HasSubstr("Column c must be unique in table t")));
    // A unique array column can be built but gets no index, hence a different message from the one
    // for a non-unique column.
    EXPECT_THAT([] { OneColumn("int_array", "[]", true).ByIndex<int>("c"); },
                ThrowsMessage<ConfError>(HasSubstr("Column c not found indexer in table t")));
}

TEST(TableSource, BecomesTheDocumentWithNumberedTablesInOrder) {
    TableSource source;
    source.Set("wheel_15", "n:int");
    // The comment line and blank line are skipped, `\|` gives a plain bar and `\n` a line break,
    // and the empty last cell becomes null. Tables are ordered by number, so 8 precedes 15
    // although it was set later and sorts after it as text.
    source.Set("wheel_8", "# Note\r\n\r\ns:string:unique | r:int_range | b:bool\r\na \\| b\\nc | 1 2 |\r\n");
    EXPECT_EQ(WriteJson(source.Document()),
              R"({"Tables":{"wheel_8":{"columns":[{"key":"s","type":"string","is_unique":true},)"
              R"({"key":"r","type":"int_range","is_unique":false},{"key":"b","type":"bool","is_unique":false}],)"
              R"("data":[["a | b\nc",[1,2],null]]},)"
              R"("wheel_15":{"columns":[{"key":"n","type":"int","is_unique":false}],"data":[]}}})");
}

}  // namespace
}  // namespace ottra::conf
