#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/Components.h"
#include "core/DI.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "map/MapGrayscale.h"
#include "support/EngineTest.h"

namespace ottra::map {
namespace {

constexpr int CURRENT = 3;
constexpr int LAST = 14;

/// A map of 14 chapters as the map's builder lays them out: each with its own grey material, a button that takes the
/// chapter's shared material, and clouds of two pictures over chapters 2 to 14.
class MapGrayscaleTest : public ottra::test::EngineTest {
protected:
    MapGrayscaleTest() : EngineTest(app::RegisterComponents) {
        DI::Bind<IMapCloudsManager>(_clouds);
        DI::Bind<IMapCloudsManagerInternal>(_clouds);
        DI::Bind<IMapGrayscaleManager>(_grayscale);
        DI::Bind<IMapGrayscaleManagerInternal>(_grayscale);
        _root = &Build(R"(<object name="Map"><MapGrayscaleMaterialManager/></object>)");
        DI::Bind<IMapGrayscaleMaterialManager>(_root->GetComponent<MapGrayscaleMaterialManager>());
    }
    ~MapGrayscaleTest() override { DI::UnBindAll(); }

    void BuildChapters() {
        for (int chapter = 1; chapter <= LAST; ++chapter) {
            _meshMaterials[chapter] = std::make_shared<Material>();
            SceneObject& land = SceneObject::Create("Land", *_root);
            land.SetActive(false);
            land.AddComponent<MapGameMeshController>().SetPart(chapter, {_meshMaterials[chapter]});
            land.SetActive(true);

            SceneObject& button = SceneObject::Create("Button", *_root);
            button.AddComponent<SpriteRenderer>();
            button.AddComponent<MapGrayscaleSprites>().SetChapterId(chapter);
            _buttons[chapter] = button.GetComponent<SpriteRenderer>();

            if (chapter > 1) {
                _cloudParts[chapter] = &AddClouds(chapter, 2);
            }
        }
        RunFrames();
    }

    MapGameCloudsController& AddClouds(int chapter, int pictures) {
        SceneObject& clouds = SceneObject::Create("Clouds", *_root);
        for (int i = 0; i < pictures; ++i) {
            SceneObject::Create("Cloud", clouds).AddComponent<SpriteRenderer>();
        }
        clouds.SetActive(false);
        auto& controller = clouds.AddComponent<MapGameCloudsController>();
        controller.SetChapterId(chapter);
        clouds.SetActive(true);
        return controller;
    }

    /// What the map does each time it opens.
    void Arrive() {
        for (int chapter = 1; chapter <= _grayscale->GetMaxChapter(); ++chapter) {
            _grayscale->FadeTo(chapter, chapter <= CURRENT);
        }
        for (int chapter = 1; chapter <= _clouds->GetMaxChapter(); ++chapter) {
            _clouds->FadeTo(chapter, chapter > CURRENT);
        }
    }

    float ButtonGrey(int chapter) const { return _buttons.at(chapter)->SharedMaterial()->effectAmount; }
    /// "1" for each cloud picture that is on.
    std::string CloudsOn(int chapter) const {
        std::string on;
        for (const SceneObject& cloud : _cloudParts.at(chapter)->Object().Children()) {
            on += cloud.IsActiveSelf() ? '1' : '0';
        }
        return on;
    }
    float CloudAlpha(int chapter) const {
        for (const SceneObject& cloud : _cloudParts.at(chapter)->Object().Children()) {
            return cloud.GetComponent<SpriteRenderer>()->SharedMaterial()->color.a;
        }
        return -1;
    }

    std::shared_ptr<MapCloudsManager> _clouds = std::make_shared<MapCloudsManager>();
    std::shared_ptr<MapGrayscaleManager> _grayscale = std::make_shared<MapGrayscaleManager>();
    SceneObject* _root = nullptr;
    std::map<int, MaterialPtr> _meshMaterials;
    std::map<int, Ref<SpriteRenderer>> _buttons;
    std::map<int, MapGameCloudsController*> _cloudParts;
};

TEST_F(MapGrayscaleTest, ChaptersUpToTheCurrentOneAreInColourAndClearTheRestGreyUnderClouds) {
    BuildChapters();
    ASSERT_EQ(_grayscale->GetMaxChapter(), LAST);
    ASSERT_EQ(_clouds->GetMaxChapter(), LAST);
    Arrive();
    for (int chapter = 1; chapter <= LAST; ++chapter) {
        SCOPED_TRACE(chapter);
        const float grey = chapter <= CURRENT ? 0 : 1;
        EXPECT_EQ(_meshMaterials[chapter]->effectAmount, grey);
        EXPECT_EQ(ButtonGrey(chapter), grey);
        if (chapter > 1) {
            EXPECT_EQ(CloudAlpha(chapter), chapter <= CURRENT ? 0 : 1);
            EXPECT_EQ(CloudsOn(chapter), chapter <= CURRENT ? "00" : "11");
        }
    }
    // Every picture of a chapter shares one material, and one chapter's is not another's.
    EXPECT_EQ(_buttons[4]->SharedMaterial(),
              _root->GetComponent<MapGrayscaleMaterialManager>()->GetOrCreateChapterMaterial(4));
    EXPECT_NE(_buttons[4]->SharedMaterial(), _buttons[5]->SharedMaterial());
}

TEST_F(MapGrayscaleTest, OpeningAChapterLiftsItsCloudsAndThenBringsItsColourBackLinearly) {
    BuildChapters();
    Arrive();
    _clouds->FadeTo(CURRENT + 1, false, 1.0f);
    RunSeconds(0.5f);
    EXPECT_NEAR(CloudAlpha(CURRENT + 1), 0.5f, 0.05f);
    EXPECT_EQ(CloudsOn(CURRENT + 1), "11");
    _grayscale->FadeTo(CURRENT + 1, true, 1.0f);
    RunSeconds(0.6f);
    EXPECT_EQ(CloudAlpha(CURRENT + 1), 0);
    EXPECT_EQ(CloudsOn(CURRENT + 1), "00");
    EXPECT_NEAR(_meshMaterials[CURRENT + 1]->effectAmount, 0.4f, 0.05f);
    EXPECT_NEAR(ButtonGrey(CURRENT + 1), 0.4f, 0.05f);
    RunSeconds(0.5f);
    EXPECT_EQ(_meshMaterials[CURRENT + 1]->effectAmount, 0);
    EXPECT_EQ(ButtonGrey(CURRENT + 1), 0);
    // The next chapter stays as it was.
    EXPECT_EQ(ButtonGrey(CURRENT + 2), 1);
    EXPECT_EQ(CloudsOn(CURRENT + 2), "11");
}

TEST_F(MapGrayscaleTest, RegistriesWithoutPartsAndPartsThatLeave) {
    // Before anything registered the map's opening touches nothing.
    EXPECT_EQ(_grayscale->GetMaxChapter(), 0);
    EXPECT_EQ(_clouds->GetMaxChapter(), 0);

    // A chapter without grey parts still has its shared material faded; clouds without pictures ignore every fade.
    _grayscale->FadeTo(7, false);
    EXPECT_EQ(_root->GetComponent<MapGrayscaleMaterialManager>()->GetOrCreateChapterMaterial(7)->effectAmount, 1);
    MapGameCloudsController& empty = AddClouds(5, 0);
    _clouds->FadeTo(5, true);
    EXPECT_EQ(empty.Alpha(), 0);
    _clouds->FadeTo(6, true);  // No clouds registered for chapter 6: nothing happens.

    // A part that is destroyed leaves its chapter's set, but the chapter still counts.
    MapGameCloudsController& clouds = AddClouds(9, 1);
    EXPECT_EQ(_clouds->GetMaxChapter(), 9);
    clouds.Object().Destroy();
    RunFrames();
    EXPECT_EQ(_clouds->GetMaxChapter(), 9);
    _clouds->FadeTo(9, true);  // Reaches no destroyed part.
}

}  // namespace
}  // namespace ottra::map
