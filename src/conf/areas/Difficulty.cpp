/*
 * Reads from two tables how levels deal. The constructor parses the shared chain once, so a
 * malformed length there throws out of it. A level's row is looked up and parsed afresh at every
 * request, and there the same failure ends in the defaults.
 */
#include "conf/areas/Difficulty.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "base/Assert.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace ottra::conf {

namespace {

/// A spreadsheet may turn "3,4" into "3.4", so both characters separate.
model::QueueOfChains ParseChains(const Row& row, const Val& cell) {
    std::vector<int> lengths;
    for (const std::string& piece : Split(cell.Str(), ",.")) {
        const auto length = Parse<int>(piece);
        if (!length) {
            row.Fail(fmt::format("\"{}\" is no chain length", piece));
        }
        lengths.push_back(*length);
    }
    return model::QueueOfChains(std::move(lengths));
}

model::QueueOfChains ReadMotherChain(const Row& row) {
    return ParseChains(row, row[0]);
}

std::optional<model::QueueOfChains> ReadCustomChain(const Row& row) {
    const Val& cell = row["CustomWinChain"];
    // An empty cell means that the level has no chain of its own, which differs from a chain that
    // fails to parse.
    return cell.Str().empty() ? std::nullopt : std::optional(ParseChains(row, cell));
}

}  // namespace

ConfDifficulty::ConfDifficulty(const TableManager& tables)
    : _tables(tables), _motherChain(ReadMotherChain(tables["motherboard_chain"][0])) {}

ConfDifficultyLevel ConfDifficulty::GetDifficultyLevel(int levelId) const {
    try {
        const Row& row = _tables["LevelsDifficulty"].ByIndex<int>("LevelNum")[levelId];
        return {.LevelId = levelId,
                .LoseBeforeWin = row["LoseBeforeWin"].Int(),
                .WinKarmaMin = row["KarmaWinMin"].Int(),
                .WinKarmaMax = row["KarmaWinMax"].Int(),
                .LoseKarmaMin = row["KarmaLoseMin"].Int(),
                .LoseKarmaMax = row["KarmaLoseMax"].Int(),
                .CustomWinChain = ReadCustomChain(row)};
    } catch (const ConfError&) {
        // The row counts as a whole: a malformed `CustomWinChain` also drops the karma values read
        // before it, and just the requested id is kept.
        Assert::Check(false, "ConfDifficulty.GetDifficultyLevel: {}", levelId);
        return {.LevelId = levelId};
    }
}

}  // namespace ottra::conf
