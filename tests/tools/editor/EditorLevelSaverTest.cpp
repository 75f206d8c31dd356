/*
 * Tests the editor's level saver against a real level server that runs over a temporary folder.
 * The fixture points the saver at that server, and some tests point it at an address that refuses
 * or at a server with a scripted reply instead. Requests finish later, so the helpers start one
 * and run the services until its callback has come. Results are read from the saver's marks, from
 * the stored files and from two counters that must agree once every request has ended.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/DI.h"
#include "datacache/LevelLoader.h"
#include "editor/level/EditorLevelSaver.h"
#include "level/Level.h"
#include "net/JsonLoader.h"
#include "platform/FileStore.h"
#include "server/Server.h"
#include "support/ScriptedServer.h"
#include "support/ServicesTest.h"
#include "support/TempFolder.h"

namespace ottra::editor::level {
namespace {

using test::ScriptedServer;

/// The saver against the level server over a folder, as the editor runs it.
class EditorLevelSaverTest : public test::ServicesTest {
protected:
    EditorLevelSaverTest() : ServicesTest({.settingsFile = "data/settings.json"}) {
        DI::Bind<datacache::ILevelLoaderEditor>(std::make_shared<datacache::LevelLoader>(WebRequestJsonLoader::Inst()));
        // The server is a member and already built here, so its port is known.
        PointAt("http://127.0.0.1:" + std::to_string(_server.Port()));
        _saver->OnBeginLoading().Subscribe(&_listener, [this] { ++_begun; });
        _saver->OnEndLoading().Subscribe(&_listener, [this] { ++_ended; });
    }

    // The saver is not made anew when the address changes; the tests count on its next request
    // going to the new one.
    void PointAt(const std::string& address) { _platform.deployment.Set("level_server", address); }

    // The callback comes after a failed load too and does not tell the difference, so callers
    // check Flags or the level afterwards.
    void Load(int number) {
        bool isDone = false;
        _saver->LoadLevel(number, [&isDone] { isDone = true; });
        ASSERT_TRUE(RunUntil([&] { return isDone; }));
    }
    /// "true " and the error's text, or "false " and it.
    std::string Save() {
        // Empty means that no answer has come yet. This works because even a success without an
        // error text gives "true ".
        std::string answer;
        _saver->SaveLevel(
            [&](bool isSuccess, const std::string& error) { answer = (isSuccess ? "true " : "false ") + error; });
        EXPECT_TRUE(RunUntil([&] { return !answer.empty(); }));
        return answer;
    }
    // The marks come in a fixed order, so one comparison covers the number and all three: a new
    // level 5 reads "5 has modified new".
    std::string Flags() const {
        return std::to_string(_saver->LevelNumber()) + (_saver->IsHasLevel() ? " has" : "") +
               (_saver->IsModifyLevel() ? " modified" : "") + (_saver->IsNewLevel() ? " new" : "");
    }
    // Empty both when there is no such file and when its text is not JSON.
    std::optional<Json> Stored(int number) const {
        const auto text = platform::ReadWholeFile(_levels.Path() / (std::to_string(number) + ".json"));
        return text ? ParseJson(*text) : std::nullopt;
    }

    // Both folders stand before the server that works in them, so they are made before it and
    // removed after it.
    test::TempFolder _state;
    test::TempFolder _levels;
    server::Server _server{
        {.stateFolder = _state.Path(), .builtData = _platform.builtData, .levelsFolder = _levels.Path()}};
    std::shared_ptr<EditorLevelSaver> _saver = std::make_shared<EditorLevelSaver>();
    Lifetime _listener;
    int _begun = 0;
    int _ended = 0;
};

TEST_F(EditorLevelSaverTest, AMissingLevelComesNewAndEmptyAndASaveStoresItAndClearsTheMarks) {
    Load(5);
    // A level that the server does not have counts as modified before any edit, since it is not
    // stored yet.
    EXPECT_EQ(Flags(), "5 has modified new");
    EXPECT_TRUE(_saver->Level().Cards().empty());
    _saver->Level().AddCard()->SetPosX(40);

    EXPECT_EQ(Save(), "true ");
    EXPECT_EQ(Flags(), "5 has");
    EXPECT_EQ(Stored(5), _saver->Level().Serialize());
    // The card is changed directly, without telling the saver, and the mark must appear all the
    // same.
    _saver->Level().Cards().front()->SetPosY(7);
    EXPECT_EQ(Flags(), "5 has modified");
    // One load and one save; the edits in between begin nothing.
    EXPECT_EQ(_begun, 2);
    EXPECT_EQ(_ended, 2);
}

TEST_F(EditorLevelSaverTest, ACopyGoesUnderTheOtherNumberAndTheCheckFindsItWhileTheEditedLevelStaysAsItWas) {
    Load(2);
    _saver->Level().AddCard();
    std::string cloned;
    _saver->CloneTo(7, [&](bool isSuccess, const std::string&) { cloned = isSuccess ? "ok" : "failed"; });
    ASSERT_TRUE(RunUntil([&] { return !cloned.empty(); }));
    EXPECT_EQ(cloned, "ok");
    EXPECT_EQ(Stored(7), _saver->Level().Serialize());
    // The copy is stored under 7 only. Level 2 has never been saved, so it has no file and keeps
    // both its marks.
    EXPECT_FALSE(Stored(2));
    EXPECT_EQ(Flags(), "2 has modified new");

    std::vector<bool> exist;
    // Both questions are under way at once and their answers may come in either order, so the
    // check below ignores the order.
    _saver->IsExistLevel(7, [&](bool isExist) { exist.push_back(isExist); });
    _saver->IsExistLevel(8, [&](bool isExist) { exist.push_back(isExist); });
    ASSERT_TRUE(RunUntil([&] { return exist.size() == 2; }));
    EXPECT_THAT(exist, testing::UnorderedElementsAre(true, false));
    EXPECT_EQ(Flags(), "2 has modified new");
    EXPECT_EQ(_begun, _ended);
}

TEST_F(EditorLevelSaverTest, AServerThatCannotBeReachedOrAnswersNonsenseLosesNoEditAndEndsEveryRequest) {
    Load(3);
    _saver->Level().AddCard()->SetPosX(11);
    const Json edited = _saver->Level().Serialize();
    std::vector<std::string> failures;
    _saver->OnLoadFailed().Subscribe(&_listener, [&](const std::string& error) { failures.push_back(error); });
    // A reply that arrives but is not JSON must be treated like a server that can't be reached.
    const ScriptedServer nonsense(std::vector<ScriptedServer::Reply>{{.body = "<html>"}});

    for (const std::string& address : {ScriptedServer::RefusingAddress(), nonsense.Address()}) {
        PointAt(address);
        // Emptied for each address, so that one entry means exactly one report for this load.
        failures.clear();
        Load(4);
        // The failed load of 4 must leave level 3 in the editor, with its number, marks and
        // unsaved card.
        EXPECT_EQ(Flags(), "3 has modified new") << address;
        EXPECT_EQ(_saver->Level().Serialize(), edited) << address;
        EXPECT_EQ(failures.size(), 1U) << address;

        bool exists = false;
        bool isAnswered = false;
        _saver->IsExistLevel(9, [&](bool isExist) { exists = isExist, isAnswered = true; });
        ASSERT_TRUE(RunUntil([&] { return isAnswered; }));
        EXPECT_TRUE(exists) << "so that a copy asks before it overwrites; " << address;
        EXPECT_EQ(_begun, _ended) << address;
    }

    PointAt(ScriptedServer::RefusingAddress());
    EXPECT_THAT(Save(), testing::StartsWith("false "));
    EXPECT_EQ(Flags(), "3 has modified new");
    EXPECT_EQ(_saver->Level().Serialize(), edited);
}

TEST_F(EditorLevelSaverTest, ARefusedSavePassesTheServersWordOnAndKeepsTheMarks) {
    Load(6);
    // The request itself goes through here; the refusal is in the body. The error text must reach
    // the callback unchanged.
    const ScriptedServer refusing(
        std::vector<ScriptedServer::Reply>{{.body = R"({"state":"error","error":"The disk is full"})"}});
    PointAt(refusing.Address());
    EXPECT_EQ(Save(), "false The disk is full");
    // The marks stay, so the editor still knows that there is something to save.
    EXPECT_EQ(Flags(), "6 has modified new");
}

TEST_F(EditorLevelSaverTest, EveryShippedLevelSurvivesALoadAndASaveUnchangedInMeaning) {
    int count = 0;
    // The saves below overwrite the level files, so they work on copies and leave the shipped ones
    // alone.
    for (const auto& entry : std::filesystem::directory_iterator("data/levels")) {
        std::filesystem::copy_file(entry.path(), _levels.Path() / entry.path().filename());
    }
    for (const auto& entry : std::filesystem::directory_iterator("data/levels")) {
        // The file's name without its extension is the level's number: "12.json" is level 12.
        const int number = std::stoi(entry.path().stem().string());
        const auto shipped = ottra::level::ParseLevel(number, *platform::ReadWholeFile(entry.path()));
        ASSERT_TRUE(shipped) << number;
        Load(number);
        // Neither "modified" nor "new": loading a stored level must not count as an edit.
        ASSERT_EQ(Flags(), std::to_string(number) + " has") << number;
        ASSERT_EQ(Save(), "true ") << number;

        // Both sides are parsed and serialized again before they are compared, so layout and
        // spelling in the file may differ as long as the level means the same.
        const auto saved = ottra::level::ParseLevel(number, WriteJson(*Stored(number)));
        ASSERT_TRUE(saved) << number;
        EXPECT_EQ(saved->Serialize(), shipped->Serialize()) << number;
        ++count;
    }
    // Without this, a folder with few or no levels would let the test pass with hardly anything
    // checked.
    EXPECT_GT(count, 200);
}

}  // namespace
}  // namespace ottra::editor::level
