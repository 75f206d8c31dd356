#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "platform/Folders.h"
#include "platform/Platform.h"
#include "sim/LevelSource.h"
#include "sim/Simulation.h"

namespace {

using namespace ottra;

struct Range {
    int first = 1;
    int last = 0;  ///< 0: up to the last level shipped.
};

Range ReadRange(const std::string& text) {
    const std::vector<std::string> ends = Split(text, "-");
    const std::optional<int> first = Parse<int>(ends.front());
    const std::optional<int> last = Parse<int>(ends.back());
    if (ends.size() > 2 || !first || !last || *first < 1 || *last < *first) {
        throw CLI::ValidationError("--levels", "'" + text + "' is not a range such as 1-20");
    }
    return {*first, *last};
}

std::vector<std::shared_ptr<level::Level>> ChooseLevels(const sim::ShippedData& shipped, Range range,
                                                        const std::vector<std::string>& files) {
    std::vector<std::shared_ptr<level::Level>> levels;
    for (const std::string& file : files) {
        levels.push_back(sim::ReadLevelFile(file));
    }
    if (files.empty()) {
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
    fmt::print("{:>6} {:>6} {:>6} {:>9} {:>11} {:>11}\n", "level", "games", "wins", "win rate", "cards left",
               "talon left");
    for (const sim::LevelResult& result : results) {
        fmt::print("{:>6} {:>6} {:>6} {:>8.0f}% {:>11.1f} {:>11.1f}\n", result.level, result.games, result.wins,
                   result.WinRate() * 100, result.meanCardsLeft, result.meanTalonLeft);
    }
}

void PrintJson(const std::vector<sim::LevelResult>& results) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const sim::LevelResult& result : results) {
        rows.push_back({{"level", result.level},
                        {"games", result.games},
                        {"wins", result.wins},
                        {"win_rate", result.WinRate()},
                        {"cards_left", result.meanCardsLeft},
                        {"talon_left", result.meanTalonLeft}});
    }
    fmt::print("{}\n", rows.dump(2));
}

}  // namespace

int main(int argc, char** argv) {
    Range range;
    sim::SimulationOptions options;
    int karma = 0;
    bool isJson = false;
    std::vector<std::string> files;
    std::filesystem::path settings;

    CLI::App commandLine(
        "Plays levels with a bot that sees only what a player sees, without boosts or purchases, and prints how often "
        "it wins.");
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
    commandLine.add_option("--settings", settings, "Overrides of the built settings")->type_name("FILE");
    commandLine.add_option("FILE", files, "Level files to play in place of the shipped ones")->check(CLI::ExistingFile);
    CLI11_PARSE(commandLine, argc, argv);
    if (karmaOption->count() > 0) {
        options.karma = karma;
    }

    try {
        const platform::Platform platform({.settingsFile = settings});
        Log::SetEnabled(false);  // The model's warnings are not this table's business.
        const sim::ShippedData shipped(platform.builtData);
        const sim::Simulation simulation(shipped.Conf(), options);

        std::vector<sim::LevelResult> results;
        for (const auto& level : ChooseLevels(shipped, range, files)) {
            results.push_back(simulation.Play(*level));
        }
        isJson ? PrintJson(results) : PrintTable(results);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
