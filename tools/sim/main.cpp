/*
 * Reads the options, opens the shipped data and prints what the bot achieves, either as a campaign
 * or level by level. For levels, `ChooseLevels` gathers them, the simulation plays each, and the
 * results go to one of three printers. The campaign branch returns before that, so the options for
 * levels, files, games and output format do not affect it. Errors after parsing go to stderr with
 * exit code 1.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "platform/Folders.h"
#include "platform/Platform.h"
#include "sim/Campaign.h"
#include "sim/LevelSource.h"
#include "sim/Simulation.h"

namespace {

using namespace ottra;

// The default means all levels from 1 on; `ReadRange` returns only ranges with an end.
struct Range {
    int first = 1;
    int last = 0;  ///< 0: up to the last level shipped.
};

Range ReadRange(const std::string& text) {
    // A single number is both the front and the back, so "7" becomes 7 to 7, while "1-2-3" has
    // three parts and is refused. The exception is thrown while the options are parsed, so CLI11
    // reports it like its own errors.
    const std::vector<std::string> ends = Split(text, "-");
    const std::optional<int> first = Parse<int>(ends.front());
    const std::optional<int> last = Parse<int>(ends.back());
    if (ends.size() > 2 || !first || !last || *first < 1 || *last < *first) {
        throw CLI::ValidationError("--levels", "'" + text + "' is not a range such as 1-20");
    }
    return {*first, *last};
}

std::vector<std::shared_ptr<const level::Level>> ChooseLevels(const sim::ShippedData& shipped, Range range,
                                                              const std::vector<std::string>& files) {
    std::vector<std::shared_ptr<const level::Level>> levels;
    // Files replace the range altogether; one that cannot be read throws and ends the run.
    for (const std::string& file : files) {
        levels.push_back(sim::ReadLevelFile(file));
    }
    if (files.empty()) {
        // Without an end, the first number not found finishes the list. With an end, a gap is an
        // error: 1-20 throws at 15 if level 15 is absent, instead of leaving it out silently.
        for (int number = range.first; range.last == 0 || number <= range.last; ++number) {
            auto level = shipped.Level(number);
            if (!level) {
                if (range.last != 0) {
                    throw std::runtime_error(fmt::format("Level {} is not shipped", number));
                }
                break;
            }
            levels.push_back(std::move(level));
        }
    }
    return levels;
}

void PrintTable(const std::vector<sim::LevelResult>& results) {
    fmt::print("{:>6} {:>6} {:>6} {:>9} {:>11} {:>11} {:>6} {:>6} {:>7}\n", "level", "games", "wins", "win rate",
               "cards left", "talon left", "stars", "coins", "pearls");
    for (const sim::LevelResult& result : results) {
        // The widths must match the heading's: the win rate takes 8 places here, and the percent
        // sign fills the ninth.
        fmt::print("{:>6} {:>6} {:>6} {:>8.0f}% {:>11.1f} {:>11.1f} {:>6.2f} {:>6.0f} {:>7.1f}\n", result.level,
                   result.games, result.wins, result.WinRate() * 100, result.meanCardsLeft, result.meanTalonLeft,
                   result.meanStars, result.meanCoins, result.meanPearls);
    }
}

/// One row a chapter, as a Markdown table; coins are rounded.
void PrintCampaign(const std::vector<sim::ChapterTally>& chapters) {
    // The order must match the arguments of the row below; the chapter and its stuck mark share
    // the first column.
    const std::vector<std::string_view> columns = {
        "chapter",       "first tries won", "tries",       "stars a level", "in: play",     "doubled",
        "buildings",     "exhibits",        "wheels",      "harvests",      "out: entries", "pearls bought",
        "pearls earned", "on buildings",    "on exhibits", "free rounds",   "hours waited", "coins after"};
    // The bar after the line break opens the rule line, to which the loop adds one right-aligned
    // column at a time.
    fmt::print("| {} |\n|", fmt::join(columns, " | "));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        fmt::print("---:|");
    }
    fmt::print("\n");
    for (const sim::ChapterTally& c : chapters) {
        // A chapter whose first level is not in the archive has a tally with no levels, hence the
        // check before dividing the stars.
        fmt::print(
            "| {}{} | {:.0f}% | {} | {:.2f} | {:.0f} | {:.0f} | {:.0f} | {:.0f} | {:.0f} | {:.0f} | {:.0f} | "
            "{:.0f} | {} | {} | {} | {} | {} | {:.0f} |\n",
            c.chapter, c.isStuck ? " (stuck)" : "", c.FirstTryWinRate() * 100, c.tries,
            c.levels > 0 ? static_cast<double>(c.stars) / c.levels : 0, c.playCoins, c.doubledCoins, c.buildingCoins,
            c.museumCoins, c.wheelCoins, c.harvestCoins, c.entryCoins, c.pearlCoins, c.pearlsEarned,
            c.pearlsOnBuildings, c.pearlsOnMuseum, c.freeRounds, c.harvests, c.coinsAtEnd);
    }
}

/// The levels' results summed by chapter, as a Markdown table.
void PrintChapters(const std::vector<sim::LevelResult>& results, const conf::Conf& conf) {
    fmt::print("| chapter | levels | win rate | lowest | stars a win | coins a game | pearls a win |\n");
    fmt::print("|---:|---:|---:|---:|---:|---:|---:|\n");
    // Goes through all results for each chapter, so their order does not matter; a level that
    // belongs to no chapter appears in no row.
    for (int id = 1; id <= conf.Chapters().ChaptersCount(); ++id) {
        const conf::ConfChapter* chapter = conf.Chapters().GetChapter(id);
        int levels = 0;
        double winRate = 0;
        double stars = 0;
        double coins = 0;
        double pearls = 0;
        const sim::LevelResult* lowest = nullptr;
        for (const sim::LevelResult& result : results) {
            if (result.level < chapter->LevelStart() || result.level > chapter->LevelEnd()) {
                continue;
            }
            ++levels;
            // Each level weighs the same, whatever its games: win rates of 50% and 100% make 75%.
            // A level without a win adds 0 to stars and pearls but still counts in the divisor.
            winRate += result.WinRate();
            stars += result.meanStars;
            coins += result.meanCoins;
            pearls += result.meanPearls;
            // Points into `results`, which does not change here. On a tie the earlier level stays.
            lowest = lowest == nullptr || result.WinRate() < lowest->WinRate() ? &result : lowest;
        }
        // Also guards the row below, which divides by `levels` and reads `lowest`.
        if (levels == 0) {
            continue;
        }
        fmt::print("| {} | {} | {:.0f}% | {:.0f}% (level {}) | {:.2f} | {:.0f} | {:.1f} |\n", id, levels,
                   winRate / levels * 100, lowest->WinRate() * 100, lowest->level, stars / levels, coins / levels,
                   pearls / levels);
    }
}

void PrintJson(const std::vector<sim::LevelResult>& results) {
    // The ordered kind keeps the keys as written, where the plain one would sort them. The win
    // rate stays a fraction from 0 to 1, unlike the tables' percentages.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const sim::LevelResult& result : results) {
        rows.push_back({{"level", result.level},
                        {"games", result.games},
                        {"wins", result.wins},
                        {"win_rate", result.WinRate()},
                        {"cards_left", result.meanCardsLeft},
                        {"talon_left", result.meanTalonLeft},
                        {"stars", result.meanStars},
                        {"coins", result.meanCoins},
                        {"pearls", result.meanPearls}});
    }
    fmt::print("{}\n", rows.dump(2));
}

}  // namespace

int main(int argc, char** argv) {
    Range range;
    sim::SimulationOptions options;
    int karma = 0;
    bool isJson = false;
    bool isCampaign = false;
    bool isByChapter = false;
    std::vector<std::string> files;
    std::filesystem::path settings;

    CLI::App commandLine(
        "Plays levels with a bot that sees only what a player sees, without boosts or purchases, and prints how often "
        "it wins and what the levels pay in stars, coins and pearls.");
    commandLine
        .add_option_function<std::string>(
            "--levels", [&range](const std::string& text) { range = ReadRange(text); },
            "The shipped levels to play; all of them by default")
        ->type_name("A-B");
    commandLine.add_option("--games", options.games, "Games for each level")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    const auto* karmaOption =
        commandLine.add_option("--karma", karma, "Deal every game with this karma; by default, as for a first try");
    commandLine.add_option("--seed", options.seed, "The same seed gives the same games")->capture_default_str();
    commandLine.add_flag("--json", isJson, "Print an array of objects with level and win_rate (0 to 1)");
    commandLine.add_flag("--chapters", isByChapter, "Print the results summed by chapter, as a Markdown table");
    commandLine.add_flag("--campaign", isCampaign,
                         "Play the chapters through, one game a try, as a player who never buys, and print a "
                         "Markdown table of what each chapter gave and took");
    commandLine.add_option("--settings", settings, "Overrides of the built settings")->type_name("FILE");
    commandLine.add_option("FILE", files, "Level files to play in place of the shipped ones")->check(CLI::ExistingFile);
    CLI11_PARSE(commandLine, argc, argv);
    // Asks whether the option was given, since 0 is a valid karma as well as the variable's
    // starting value.
    if (karmaOption->count() > 0) {
        options.karma = karma;
    }

    try {
        // Comes first, because it knows where the built data lies.
        const platform::Platform platform({.settingsFile = settings});
        Log::SetEnabled(false);  // The model's warnings are not this table's business.
        const sim::ShippedData shipped(platform.builtData);
        if (isCampaign) {
            PrintCampaign(sim::Campaign(shipped, options).Run());
            return 0;
        }
        const sim::Simulation simulation(shipped.Conf(), options);

        std::vector<sim::LevelResult> results;
        // All levels are gathered before the first is played, and printed only after the last, so
        // a level that cannot be read ends the run without a partial table.
        for (const auto& level : ChooseLevels(shipped, range, files)) {
            results.push_back(simulation.Play(*level));
        }
        // Takes precedence over `--json` when both flags are given.
        if (isByChapter) {
            PrintChapters(results, *shipped.Conf());
        } else {
            isJson ? PrintJson(results) : PrintTable(results);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
