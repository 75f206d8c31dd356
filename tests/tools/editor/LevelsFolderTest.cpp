/*
 * Checks that levels written through the server's content end up as numbered JSON files in a plain
 * folder and can be loaded from there. The fixture builds a database and a content object over a
 * fresh temporary folder for each test, so no level carries over.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/FileStore.h"
#include "server/Content.h"
#include "server/Database.h"
#include "support/TempFolder.h"

namespace ottra::server {
namespace {

/// The level server over a folder of level files, as the editor brings it up.
class LevelsFolderTest : public testing::Test {
protected:
    std::filesystem::path Levels() const { return _root.Path() / "levels"; }

    // The order of these members matters: the database and the content take their paths from the
    // folder, and the content uses the database. They are destroyed in reverse, so the folder goes
    // last.
    test::TempFolder _root;
    Database _database{_root.Path() / "state.db"};
    Content _content{_database, _root.Path() / "no-archive", "", Levels()};
};

TEST_F(LevelsFolderTest, AWrittenLevelIsAFileOfTheFolderAndReadsBack) {
    const Json level = {{"level_mode", "NORMAL"}, {"talon_cards_count", 3}, {"cards", Json::array({{{"x", 1}}})}};
    EXPECT_EQ(_content.WriteLevel({{"level", 12}, {"data", level}}), Json({{"state", "ok"}}));

    const auto text = platform::ReadWholeFile(Levels() / "12.json");
    ASSERT_TRUE(text);
    EXPECT_EQ(ParseJson(*text), level);
    EXPECT_EQ(_content.LoadLevel({{"level", 12}}), Json({{"load_status", "ok"}, {"lvl", level}}));
    EXPECT_EQ(_content.LoadLevel({{"level", 13}}), Json({{"load_status", "not_found"}}));
}

TEST_F(LevelsFolderTest, ANumberThatIsNotAWholeNumberFromOneUpNamesNoFile) {
    platform::FileStore folder(Levels());
    ASSERT_TRUE(folder.WriteText("1.json", R"({"cards":[]})"));
    ASSERT_TRUE(platform::FileStore(_root.Path()).WriteText("secret.json", R"({"cards":[]})"));
    const Json level = {{"cards", Json::array()}};

    // 1.json exists so that a lenient reading of 1.5, "1" or [1] as 1 would find it and fail the
    // test. Likewise, "../secret" would reach the file laid one folder up.
    for (const Json& number : {Json(0), Json(-1), Json(1.5), Json("1"), Json("../secret"), Json(3000000000LL),
                               Json(nullptr), Json::array({1})}) {
        EXPECT_EQ(_content.LoadLevel({{"level", number}}), Json({{"load_status", "not_found"}})) << number;
        EXPECT_EQ(_content.WriteLevel({{"level", number}, {"data", level}}).at("state"), "error") << number;
    }
    // The listing shows that none of the refused writes left a file behind.
    EXPECT_THAT(folder.List(), testing::ElementsAre("1.json"));
}

}  // namespace
}  // namespace ottra::server
