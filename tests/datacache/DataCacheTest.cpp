/*
 * Plays through application starts in which a data archive may come from the built-data folder,
 * from the platform's file store or from a scripted server, and checks which copy is opened and
 * what stays cached. An archive's file called name tells the copies apart, so a start can be
 * judged by one word. A test arranges copies with Ship, Cache and Serve and then calls Launch,
 * which restarts, runs Init and pumps frames until its callback comes. Further tests read
 * configuration and levels out of the opened archive, and the last two cover the level server's
 * replies and the parsing of the version table.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "conf/ConfigManager.h"
#include "core/CheatsDefine.h"
#include "crypto/ZipArchive.h"
#include "datacache/DataCacheManager.h"
#include "datacache/LevelLoader.h"
#include "datacache/LevelManager.h"
#include "support/LogCapture.h"
#include "support/ScriptedServer.h"
#include "support/ServicesTest.h"
#include "support/TempFolder.h"
#include "support/TestConf.h"

namespace ottra::datacache {
namespace {

using test::ScriptedServer;
using testing::ElementsAre;
using testing::HasSubstr;

/// A base class, so that the folder is there before the platform is.
struct BuiltData {
    test::TempFolder _builtData;
};

// BuiltData has to stay first in the base list. Bases are built in that order and destroyed in
// reverse, so the path given to ServicesTest is valid for that base's whole life.
class DataCacheTest : protected BuiltData, public test::ServicesTest {
protected:
    DataCacheTest() : ServicesTest({.builtData = _builtData.Path(), .settingsFile = "data/settings.json"}) {
        // Version 5 is the baseline for the tests below: a copy numbered 4 is older than the
        // shipped one, and 6 is newer.
        Ship(Named("shipped", 5));
    }

    // Zips the files, puts the version with them and encrypts the result. The default version of 1
    // suits tests where no second copy competes.
    static Bytes Packed(const std::vector<ZipArchive::File>& files, int version = 1) {
        return EncryptArchive({version, ZipArchive::Pack(files)}, CheatsDefine::DATA_CACHE_MANAGER_KEY());
    }
    /// An archive whose one file tells which copy it is.
    static Bytes Named(const std::string& name, int version) { return Packed({{"name", ToBytes(name)}}, version); }

    // Takes the bytes by value, so the caller's archive stays intact. Flipping the lowest bit of
    // byte 40 keeps the length unchanged; the file must be longer than 40 bytes, as the index is
    // not checked.
    static Bytes Damaged(Bytes file) {
        file[40] ^= 1;
        return file;
    }

    void Ship(const Bytes& file) {
        ASSERT_TRUE(platform::FileStore(_builtData.Path()).Write(ARCHIVE_DATA_FILE_NAME, file));
    }
    void Cache(const Bytes& file) { ASSERT_TRUE(_platform.files.Write(ARCHIVE_DATA_FILE_NAME, file)); }
    std::optional<Bytes> Cached() { return _platform.files.Read(ARCHIVE_DATA_FILE_NAME); }

    /// The server lists `file` under `version`, and answers a request for it with `reply`.
    void Serve(const Bytes& file, int version, std::optional<ScriptedServer::Reply> reply = std::nullopt) {
        // Replies go out in order: first the version table, then the archive. The table is
        // computed from `file` even when `reply` sends something else, which is how a test offers
        // a download that does not match its listing. A new server also starts with an empty
        // request log.
        _server.emplace(
            std::vector<ScriptedServer::Reply>{{.body = Hashtable::WriteLine(ARCHIVE_DATA_FILE_NAME, file, version)},
                                               reply.value_or(ScriptedServer::Reply{.body = ToText(file)})});
        _platform.deployment.Set("data_server", _server->Address());
    }
    void GoOffline() { _platform.deployment.Set("data_server", ""); }

    // Starts without waiting, for tests that look at the time before opening or expect that it
    // does not come. The flag is cleared before Init, so a callback made inside Init would still
    // count.
    void BeginLaunch() {
        Restart();
        _isOpen = false;
        DI::Bind<IDataCacheManager>(DataCacheManager::Inst());
        DataCacheManager::Inst()->Init(WebRequestLoader::Inst(), [this] { _isOpen = true; });
    }
    // A missing file gives an empty string, which differs from the name of any copy used here.
    std::string OpenedName() { return ToText(DataCacheManager::Inst()->GetCachedFileData("name").value_or(Bytes())); }
    /// Answers which copy was opened.
    std::string Launch() {
        BeginLaunch();
        // ASSERT macros need a function that returns void, so a start that does not open in time
        // is recorded here and the name is still returned.
        EXPECT_TRUE(RunUntil([this] { return _isOpen; }));
        return OpenedName();
    }

    // Kept until the next Serve, so one server can answer across several launches.
    std::optional<ScriptedServer> _server;
    bool _isOpen = false;
};

TEST_F(DataCacheTest, TheCachedCopyIsUsedOnlyWhenWholeAndNotOlder) {
    const Bytes newer = Named("cached", 6);
    // With version 5 shipped, cached copies 6 and 5 win, so a tie goes to the cache, while 4
    // loses. The last three are a flipped bit, a tail cut by 16 bytes and a file of just three
    // bytes.
    const std::pair<Bytes, bool> cachedAndIsUsed[] = {{newer, true},
                                                      {Named("cached", 5), true},
                                                      {Named("cached", 4), false},
                                                      {Damaged(newer), false},
                                                      {Bytes(newer.begin(), newer.end() - 16), false},
                                                      {Bytes(3), false}};
    for (const auto& [cached, isUsed] : cachedAndIsUsed) {
        Cache(cached);
        EXPECT_EQ(Launch(), isUsed ? "cached" : "shipped");
        // A cached copy that is turned down is also deleted, not merely skipped.
        EXPECT_EQ(Cached().has_value(), isUsed);
    }
}

TEST_F(DataCacheTest, ANewerVersionIsDownloadedOnceAndKept) {
    Serve(Named("served", 6), 6);
    EXPECT_EQ(Launch(), "served");
    EXPECT_EQ(DataCacheManager::Inst()->ArchiveVersion(), 6);
    EXPECT_THAT(_server->Requests()[1].target, testing::EndsWith("/_archivedata.bytes"));

    // The cache now holds version 6, so a table listing 6 or 5 offers nothing newer. The request
    // count of 1 is the table alone, without an archive request.
    for (const auto& [file, version] : {std::pair{Named("served", 6), 6}, {Named("older", 5), 5}}) {
        Serve(file, version);
        EXPECT_EQ(Launch(), "served");
        EXPECT_EQ(_server->Requests().size(), 1);
    }
}

TEST_F(DataCacheTest, ADownloadNeverHidesDataShippedAfterIt) {
    // Every archive in this test has version 5, so the number alone cannot decide; the copies
    // differ in content.
    Serve(Named("served", 5), 5);
    EXPECT_EQ(Launch(), "served");
    // Without a server the name can come only from the copy kept by the first launch.
    GoOffline();
    EXPECT_EQ(Launch(), "served");
    // A different archive shipped under the same number takes over from the copy downloaded
    // earlier.
    Ship(Named("rebuilt", 5));
    EXPECT_EQ(Launch(), "rebuilt");
}

TEST_F(DataCacheTest, ABadDownloadNeverCostsTheGoodCopy) {
    const Bytes good = Named("cached", 6);
    const Bytes served = Named("served", 7);
    Bytes otherHeader = served;
    // The first 16 bytes come from the version 6 archive and the rest from version 7, so two
    // intact pieces form a file that equals neither.
    std::ranges::copy_n(good.begin(), 16, otherHeader.begin());

    Cache(good);
    for (const ScriptedServer::Reply& reply : {ScriptedServer::Reply{.body = ToText(Damaged(served))},
                                               {.body = ToText(otherHeader)},
                                               {.body = ToText(served), .manner = ScriptedServer::eManner::CUT_OFF},
                                               {.body = ""},
                                               {.status = 404}}) {
        // The table describes the intact version 7 each time, while the reply is damaged, mixed,
        // cut off, empty or a 404.
        Serve(served, 7, reply);
        EXPECT_EQ(Launch(), "cached");
        EXPECT_EQ(DataCacheManager::Inst()->ArchiveVersion(), 6);
        // Compared byte for byte, so a failed download may not even rewrite the cached file.
        EXPECT_EQ(Cached(), good);
    }
    // Asked after the last case, the 404: an answer with an error status is not counted as a
    // network error.
    EXPECT_FALSE(WebRequestLoader::Inst()->IsNetworkError());
}

TEST_F(DataCacheTest, ALateDownloadWaitsForTheNextStartIfItIsWhole) {
    const Bytes served = Named("served", 6);
    // The damaged archive goes first, while the cache is still empty. The whole one then leaves
    // the copy that the final launch opens.
    for (const Bytes& sent : {Damaged(served), served}) {
        // Declared before the server, and so destroyed after it, because the handler refers to it.
        std::atomic<bool> isReleased = false;
        const ScriptedServer server([&](const ScriptedServer::Request& request) -> ScriptedServer::Reply {
            if (request.target.ends_with(".conf")) {
                return {.body = Hashtable::WriteLine(ARCHIVE_DATA_FILE_NAME, served, 6)};
            }
            // Holds the archive request back until the test releases it. The handler therefore has
            // to run on a thread other than the test's, which would otherwise wait for itself.
            isReleased.wait(false);
            return {.body = ToText(sent)};
        });
        _platform.deployment.Set("data_server", server.Address());

        BeginLaunch();
        EXPECT_FALSE(RunUntil([&] { return _isOpen; }, 1));
        // Once the waiting time has run out, the start goes on with the shipped copy although the
        // request is still pending.
        RunSeconds(DataCacheManager::WAITING_FOR_DATA_TIMEOUT);
        EXPECT_TRUE(_isOpen);
        isReleased = true;
        // The waiting handler needs both steps: the changed value, and the notification that wakes
        // it.
        isReleased.notify_all();
        ASSERT_TRUE(RunUntil([&] { return !_platform.http.IsBusy(); }));
        RunFrames();
        // The copy in use is not swapped during a run, even when the late archive is whole and has
        // been stored.
        EXPECT_EQ(OpenedName(), "shipped");
        EXPECT_EQ(Cached().has_value(), sent == served);
    }
    GoOffline();
    EXPECT_EQ(Launch(), "served");
}

TEST_F(DataCacheTest, AnUnusableShippedCopyIsAFatalError) {
    for (const Bytes& shipped : {Bytes(), Damaged(Named("shipped", 5))}) {
        Ship(shipped);
        // BeginLaunch and not Launch, since the callback does not come and Launch would report
        // that as a failure.
        BeginLaunch();
        EXPECT_EQ(DataCacheManager::Inst()->ArchiveVersion(), std::nullopt);
        EXPECT_EQ(TakeFatalError(), 102);
        EXPECT_FALSE(_isOpen);
    }
}

TEST_F(DataCacheTest, AnUnusableConfigurationIsAFatalError) {
    // The first document is usable. The others have empty levels, broken JSON, and a name that
    // differs only in its capital letter, so names in the archive are matched by case.
    const std::pair<ZipArchive::File, std::optional<int>> filesAndErrors[] = {
        {{"conf.json", ToBytes(WriteJson(test::MakeConfDocument()))}, std::nullopt},
        {{"conf.json", ToBytes(WriteJson(test::MakeConfDocument({{"levels", ""}})))}, 103},
        {{"conf.json", ToBytes("{")}, 103},
        {{"Conf.json", ToBytes("{}")}, 103}};
    for (const auto& [file, error] : filesAndErrors) {
        Ship(Packed({file}));
        Launch();
        conf::ConfigManagerInternal manager(DataCacheManager::Inst());
        bool isBuilt = false;
        // The flag stays false both when the callback is not made and when it finds no
        // configuration.
        manager.Init([&] { isBuilt = manager.Conf() != nullptr; });
        EXPECT_EQ(isBuilt, !error);
        EXPECT_EQ(TakeFatalError(), error);
    }
}

TEST_F(DataCacheTest, EveryLevelLoadIsAnswered) {
    Ship(Packed({{"7.json", ToBytes(R"({"talon_cards_count": 3, "cards": []})")}, {"8.json", ToBytes("[")}}));
    Launch();
    LevelManager manager;
    std::vector<std::shared_ptr<level::ILevel>> answers;
    const auto load = [&](int number) { manager.Load(number, [&](auto level) { answers.push_back(level); }); };

    const test::LogCapture log;
    // Level 7 is valid and asked for twice, 8 is broken JSON and 9 is not in the archive.
    for (const int number : {7, 7, 8, 9}) {
        load(number);
    }
    // No frames run between the loads and this check, so Load answers before it returns, with null
    // for a failure.
    ASSERT_THAT(answers, ElementsAre(testing::NotNull(), testing::NotNull(), nullptr, nullptr));
    EXPECT_EQ(answers[0]->LevelNumber(), 7);
    // Loading the same number twice builds two separate level objects.
    EXPECT_NE(answers[0], answers[1]);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("Level 8"), HasSubstr("Not found level 9")));

    // A forced level is answered whatever number is asked for, here 9, which the archive lacks.
    manager.SetForcedToLoad(answers[0]);
    load(9);
    EXPECT_EQ(answers.back(), answers[0]);
}

TEST_F(DataCacheTest, TheLevelServersAnswersAreToldApartFromItsFailures) {
    struct Case {
        const char* reply;
        const char* loaded;
        const char* written;
    };
    // One reply serves both the load and the write. Without "lvl", or with a failed load status,
    // the load is empty; text that is not JSON is a failure. For the write, "state" must be the
    // string "ok", so true does not pass. "true " ends in a space because the error after it is
    // empty.
    for (const Case& c : {Case{R"({"load_status": "ok", "lvl": {"a": 1}, "state": "ok"})", R"({"a":1})", "true "},
                          {R"({"load_status": "ok", "state": true})", "empty", "false "},
                          {R"({"load_status": "error", "lvl": {}, "error": "no"})", "empty", "false no"},
                          {"<html>", "failed", "false Incorrect parse json"}}) {
        const ScriptedServer server(std::vector<ScriptedServer::Reply>{{.body = c.reply}});
        _platform.deployment.Set("level_server", server.Address());
        const LevelLoader loader(WebRequestJsonLoader::Inst());
        std::string loaded;
        std::string written;

        loader.Load(
            4, [&](bool isEmpty, const Json* json) { loaded = isEmpty ? "empty" : WriteJson(*json); },
            [&](const std::string&) { loaded = "failed"; });
        // An empty string means no answer yet, which works because each callback stores a text
        // that is not empty.
        ASSERT_TRUE(RunUntil([&] { return !loaded.empty(); }));
        loader.Write(4, {{"a", 1}},
                     [&](bool ok, const std::string& error) { written = fmt::format("{} {}", ok, error); });
        ASSERT_TRUE(RunUntil([&] { return !written.empty(); }));

        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(server.Requests()[0].body, R"({"level":4})");
        EXPECT_EQ(server.Requests()[1].body, R"({"level":4,"data":{"a":1}})");
    }
}

TEST(Hashtable, OneBadLineSpoilsTheTable) {
    // The literal is split after \xBF because the following a would be read as another hex digit.
    // The text mixes a byte order mark, spaces, a plus sign and the line ends \r\n, \r and \n, and
    // still parses.
    const auto table = Hashtable::Parse(
        "\xEF\xBB\xBF"
        "a:AQI=: +3 \r\nb::4\rc::5\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetVersion("a"), 3);
    // AQI= is Base64 for the bytes 1 and 2. The line for b has an empty hash, which does not match
    // them.
    EXPECT_TRUE(table->TestHash("a", Bytes{1, 2}));
    EXPECT_FALSE(table->TestHash("b", Bytes{1, 2}));
    EXPECT_EQ(table->GetVersion("d"), std::nullopt);
    EXPECT_TRUE(Hashtable::Parse(""));
    // In turn: no version field, an empty line at the end, a hash that is not Base64, and a
    // version that is not whole. A single closing line break is accepted above.
    for (const char* text : {"a:AQI=", "a:AQI=:3\n\n", "a:*:3", "a:AQI=:3.5"}) {
        EXPECT_FALSE(Hashtable::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace ottra::datacache
