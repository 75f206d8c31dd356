/*
 * Builds the game's data archive from configuration tables and level files. The configuration is
 * audited first and tells how many levels are needed, then the levels are read, and the output is
 * written just when the list of problems is still empty. Findings are collected in that list
 * instead of ending the run at the first, so one run can show many.
 */
#include "pack/Packer.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/Lifetime.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "conf/Conf.h"
#include "conf/ConfAudit.h"
#include "conf/table/TableSource.h"
#include "crypto/ZipArchive.h"
#include "datacache/Archive.h"
#include "datacache/Hashtable.h"
#include "level/Level.h"
#include "platform/FileStore.h"

namespace ottra::pack {

namespace {

namespace fs = std::filesystem;

class Packer {
public:
    explicit Packer(const PackOptions& options) : _options(options) {}

    std::vector<std::string> Run() {
        try {
            // Audit problems don't stop AddLevels, so both kinds show in one run; an exception
            // from here skips the levels.
            AddConf();
            AddLevels();
        } catch (const conf::ConfError& error) {
            _problems.emplace_back(error.what());
        } catch (const fs::filesystem_error& error) {
            Report(error.path1(), error.code().message());
        }
        if (_problems.empty()) {
            Write();
        }
        return std::move(_problems);
    }

private:
    void AddConf() {
        const auto source = conf::TableSource::Load(_options.conf);
        const Json document = source.Document();
        for (const conf::ConfProblem& problem : conf::AuditConf(document)) {
            Report(source.Locate(problem.place), problem.text);
        }
        // Conf is built just from a document that passed the audit. On this return `_lastLevel`
        // stays 0, so AddLevels reports no level as missing.
        if (!_problems.empty()) {
            return;
        }

        const conf::Conf conf(document, {});
        // The count serves as the last chapter's number: with 3 chapters this asks for chapter 3.
        // If there is no such chapter, no level is required.
        const conf::ConfChapter* lastChapter = conf.Chapters().GetChapter(conf.Chapters().ChaptersCount());
        _lastLevel = lastChapter != nullptr ? lastChapter->LevelEnd() : 0;
        _files.push_back({datacache::CONF_FILE_NAME, ToBytes(WriteJson(document))});
    }

    void AddLevels() {
        std::map<int, fs::path> paths;
        for (const fs::path& path : fs::directory_iterator(_options.levels)) {
            if (path.extension() != ".json") {
                continue;
            }
            const auto number = Parse<int>(path.stem().string());
            // The name is built again from the number and compared, so "007.json" is refused for
            // level 7, whose file is "7.json".
            if (number && path.filename() == datacache::LevelFileName(*number)) {
                paths[*number] = path;
            } else {
                Report(path, "a level's file is named after its number");
            }
        }

        for (int number = 1; number <= _lastLevel; ++number) {
            if (!paths.contains(number)) {
                Report(_options.levels / datacache::LevelFileName(number), "the level is missing");
            }
        }
        // Levels past `_lastLevel` are packed too. The map gives them in order of number, whatever
        // order the folder was read in, so that order can't change the archive's bytes.
        for (const auto& [number, path] : paths) {
            AddLevel(number, path);
        }
    }

    void AddLevel(int number, const fs::path& path) {
        // The game would play on after most of the reader's warnings, but not the level that its author meant.
        const Lifetime reading;
        Log::OnEntry().Subscribe(&reading, [&](eLogLevel, std::string_view text) { Report(path, text); });

        const std::string text = platform::ReadWholeFile(path).value_or("");
        // A level that parses with warnings is still added, but the problems reported for it keep
        // Write from running.
        if (level::ParseLevel(number, text)) {
            _files.push_back({datacache::LevelFileName(number), ToBytes(text)});
        }
    }

    void Write() {
        using namespace datacache;
        const Bytes archive = EncryptArchive({_options.version, ZipArchive::Pack(_files)}, _options.key);
        const std::string hashes = Hashtable::WriteLine(ARCHIVE_DATA_FILE_NAME, archive, _options.version);

        platform::FileStore output(_options.output);
        // The front file is the configuration, because AddConf runs first and must have reached
        // its end for the problem list to be empty.
        if (!output.Write(CONF_FILE_NAME, _files.front().data) || !output.Write(ARCHIVE_DATA_FILE_NAME, archive) ||
            !output.WriteText(ARCHIVE_DATA_HASH_FILE_NAME, hashes)) {
            Report(_options.output, "cannot be written to");
        }
    }

    void Report(const fs::path& file, std::string_view problem) {
        _problems.push_back(fmt::format("{}: {}", file.string(), problem));
    }

    const PackOptions& _options;
    int _lastLevel = 0;
    std::vector<ZipArchive::File> _files;  ///< The configuration comes first.
    std::vector<std::string> _problems;
};

}  // namespace

std::vector<std::string> Pack(const PackOptions& options) {
    return Packer(options).Run();
}

}  // namespace ottra::pack
