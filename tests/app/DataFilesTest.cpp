#include "app/Components.h"
#include "base/Text.h"
#include "editor/level/Components.h"
#include "editor/map/Components.h"
#include "engine/animation/AnimationSet.h"
#include "engine/schema/LayoutLibrary.h"
#include "support/EngineTest.h"

namespace ottra {
namespace {

/// The game's components and the editors'.
void RegisterEverything(ComponentRegistry& registry) {
    app::RegisterComponents(registry);
    editor::level::RegisterComponents(registry);
    editor::map::RegisterComponents(registry);
}

/// Builds every file without waking anything, which checks its components, fields, references, handlers, sprites,
/// clips and strings.
class DataFilesTest : public test::EngineTest {
protected:
    DataFilesTest() : EngineTest(RegisterEverything) {
        Instantiate("kit/UiServices");  // Among them the string table.
        RunFrames();
    }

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

}  // namespace
}  // namespace ottra
