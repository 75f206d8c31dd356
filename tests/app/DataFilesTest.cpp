/*
 * Checks that data and code agree: scene, layout and animation files must build, and strings,
 * sounds and sprites that the sources ask for must exist. The loading tests walk the names of a
 * data folder and turn each DataError into a failure of its own. The lookup tests scan the text of
 * the sources with a regular expression, add names that such a scan cannot find, and ask the
 * string table or the resources for the merged set. The fixture brings up the engine and the UI
 * services first, since the string table lives among them.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/Components.h"
#include "base/EnumNames.h"
#include "base/Text.h"
#include "conf/areas/Wheels.h"
#include "engine/animation/AnimationSet.h"
#include "engine/resources/Resources.h"
#include "engine/schema/LayoutLibrary.h"
#include "model/special/Vocabulary.h"
#include "support/EngineTest.h"
#include "ui/strings/StringManager.h"

namespace ottra {
namespace {

/// Builds every file without waking anything, which checks its components, fields, references, handlers, sprites,
/// clips and strings.
class DataFilesTest : public test::EngineTest {
protected:
    DataFilesTest() : EngineTest(app::RegisterComponents) {
        Instantiate("kit/UiServices");  // Among them the string table.
        RunFrames();
    }

    // A DataError is caught per name, so one broken file does not hide the others. An exception of
    // another type leaves the loop and ends the test.
    template <class Load>
    static void LoadEach(const DataFolder& folder, const Load& load) {
        for (const std::string& name : folder.Names()) {
            try {
                load(name);
            } catch (const DataError& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }

    LayoutLibrary& _layouts = _engine.Layouts();
};

TEST_F(DataFilesTest, EverySceneLoads) {
    // Without this check an empty folder would pass, as the loop below would have nothing to
    // build.
    ASSERT_FALSE(_layouts.SceneFiles().Names().empty());
    LoadEach(_layouts.SceneFiles(), [this](const std::string& name) {
        Scene scene(name, 0, false);
        _layouts.BuildScene(scene);
    });
}

TEST_F(DataFilesTest, EveryLayoutLoads) {
    LoadEach(_layouts.LayoutFiles(), [this](const std::string& name) {
        // A kit may name what only its users have, and is checked in full through them.
        if (Contains("/" + name, "/kit/")) {
            // The slash put before the name lets a kit at the top match too: kit/UiServices
            // becomes /kit/UiServices, which holds /kit/, while toolkit/Box would not match.
            _layouts.Layout(name);
        } else {
            _layouts.Template(name);
        }
    });
}

TEST_F(DataFilesTest, EveryAnimationFileLoads) {
    LoadEach(_engine.Animations().Files(), [this](const std::string& name) { _engine.Animations().Get(name); });
}

TEST_F(DataFilesTest, AnUnknownStringIsAnError) {
    EXPECT_THROW(Build(R"(<object><Label string="NO_SUCH_STRING"/></object>)"), DataError);
}

/// The ids that the code names in full, as the first argument of a call that looks one up.
std::set<std::string> IdsNamedInCode(const std::regex& call) {
    std::set<std::string> ids;
    // The path is relative, so the test has to run from the folder that holds src. The iterator
    // throws if there is none.
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") {
            continue;
        }
        // The stream is made anew for each file because copying an empty file into it sets its
        // fail bit, which would spoil the files after it.
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        // The match iterators point into this string and do not copy it, so it needs a name and
        // must outlive the loop.
        const std::string source = text.str();
        for (auto match = std::sregex_iterator(source.begin(), source.end(), call); match != std::sregex_iterator();
             ++match) {
            // Group 1 is the id, so a pattern passed in must capture the id with its first group.
            // The set merges ids that are named in several places.
            ids.insert((*match)[1]);
        }
    }
    return ids;
}

// Entries whose name starts with an underscore are left out, so no text is demanded for them.
template <NamedEnum Enum>
std::vector<std::string> Named(const std::string& prefix) {
    std::vector<std::string> ids;
    for (const auto& entry : ENUM_ENTRIES<Enum>) {
        if (entry.name[0] != '_') {
            ids.push_back(prefix + std::string(entry.name));
        }
    }
    return ids;
}

// Both ends are included and the number is not padded: "lyre_", 0 and 4 give lyre_0 to lyre_4. A
// last below first gives an empty list.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last, const std::string& suffix = "") {
    std::vector<std::string> ids;
    for (int n = first; n <= last; ++n) {
        ids.push_back(prefix + std::to_string(n) + suffix);
    }
    return ids;
}

TEST_F(DataFilesTest, EveryTextTheCodeAsksForIsWritten) {
    // The pattern needs a whole literal followed by the closing parenthesis, so an id joined from
    // parts is not found and its family is added below. The re delimiter is needed because the
    // pattern itself holds a parenthesis followed by a quote, which would end a plain raw string.
    std::set<std::string> ids = IdsNamedInCode(std::regex(R"re(\bGetString\("([A-Za-z0-9_\-]+)"\))re"));
    // A floor on the count notices a pattern that has stopped matching the code, which would
    // otherwise leave little to check.
    ASSERT_GT(ids.size(), 20u);
    for (const auto& family :
         {Named<model::eBoost>("WND_BBW_CAPTION_"), Named<conf::eWheelReward>("WND_WW_REWARD_DESCRIPTION_"),
          Named<conf::eWheelReward>("WND_PWW_REWARD_DESCRIPTION_"), Numbered("CHAPTER_TITLE_", 1, 14),
          Numbered("CHAPTER_DESCRIPTION_", 1, 14), Numbered("MUSEUM_ROOM_", 1, 2)}) {
        ids.insert(family.begin(), family.end());
    }
    for (const std::string& id : ids) {
        EXPECT_TRUE(StringManager::Inst().IsStringExist(id)) << id;
    }
}

TEST_F(DataFilesTest, EverySoundTheCodeAsksForIsBaked) {
    // The choice of function names is a non-capturing group, which keeps the sound's name in group
    // 1. The name may be followed by a comma, so calls with further arguments count as well.
    std::set<std::string> names =
        IdsNamedInCode(std::regex(R"re(\b(?:PlaySound|PlayMusic|StopSound)\("([A-Za-z0-9_]+)"[,)])re"));
    ASSERT_GT(names.size(), 10u);
    for (const auto& family : {Numbered("lyre_", 0, 4), Numbered("Chain", 1, 10), Numbered("pearl", 1, 10),
                               Numbered("level_", 1, 5), std::vector<std::string>{"levelend", "title"}}) {
        names.insert(family.begin(), family.end());
    }
    for (const std::string& name : names) {
        EXPECT_TRUE(Resources::FindAudioClip(name)) << name;
    }
}

TEST_F(DataFilesTest, EverySpriteTheCodeAsksForIsDrawn) {
    std::set<std::string> names = IdsNamedInCode(std::regex(R"re(\b(?:Find|Get)Sprite\("([A-Za-z0-9_/]+)"\))re"));
    const std::string faces[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (const std::string suit : {"Hearts", "Diamonds", "Clubs", "Spades"}) {
        for (const std::string& face : faces) {
            names.insert(face + "_" + suit);
        }
        // Besides its 13 faces, each suit has a card whose face is not known. The loop below adds
        // the reverse, a face without a suit.
        names.insert("Card_" + suit + "_UnknownNominal");
    }
    for (const std::string& face : faces) {
        names.insert("Card_UnknownSuit_" + face);
        names.insert("Wild_" + face);
        names.insert("Lock_symbol_" + face);
    }
    for (const std::string colour : {"Black", "Red"}) {
        for (const std::string pair : {"AK", "KQ", "QJ"}) {
            names.insert("DoubleNominal_" + colour + "_" + pair);
        }
    }
    names.insert({"Card_UnknownSuit_UnknownNominal", "Wild_UNKNOWN"});
    for (int item = 0; item <= 30; ++item) {
        // Numbers below 10 get a leading zero: 5 gives MuseumItemIcon05 and 10 gives
        // MuseumItemIcon10.
        names.insert((item < 10 ? "MuseumItemIcon0" : "MuseumItemIcon") + std::to_string(item));
    }
    for (const std::string& name : names) {
        EXPECT_TRUE(Resources::FindSprite(name)) << name;
    }
}

}  // namespace
}  // namespace ottra
