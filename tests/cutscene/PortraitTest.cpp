#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "cutscene/CutSceneCharacter.h"
#include "cutscene/CutSceneCharacterManager.h"
#include "cutscene/CutSceneScript.h"
#include "cutscene/CutSceneTest.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Image.h"

namespace ottra {
namespace {

class PortraitTest : public test::CutSceneTest {
protected:
    PortraitTest() {
        _stage = Instantiate("cutscenes/CutScene_11_2")
                     .FindDescendant("Characters")
                     ->GetComponent<CutSceneCharacterManager>();
        RunFrames();
    }

    CutSceneCharacter& Portrait(const char* key) const { return _stage->Get(key); }

    /// The faces drawn on a portrait, the hidden template aside.
    static int Faces(const CutSceneCharacter& portrait) {
        int faces = 0;
        for (SceneObject& child : portrait.Object().FindChild("Picture")->Children()) {
            faces += child.IsActiveSelf() && child.Name() == "Face" ? 1 : 0;
        }
        return faces;
    }

    Ref<CutSceneCharacterManager> _stage;
};

TEST_F(PortraitTest, EachWaitsAThousandUnitsOutOnItsOwnSideAndOnlyTheNamedOneComesInLit) {
    const CutSceneCharacter& nem = Portrait("NEM");
    const CutSceneCharacter& sorbeck = Portrait("MR_SORBECK");
    const CutSceneCharacter& tolver = Portrait("TOLVER");
    EXPECT_LT(nem.EndPosition().x, 0);
    EXPECT_EQ(nem.StartPosition(), nem.EndPosition() - Vec2(1000, 0));
    EXPECT_GT(sorbeck.EndPosition().x, 0);
    EXPECT_EQ(sorbeck.StartPosition(), sorbeck.EndPosition() + Vec2(1000, 0));

    _stage->ShowCharacter("NEM", {"TOLVER"});
    EXPECT_EQ(sorbeck.GetTransform().LocalScale(), Vec2(CutSceneCharacter::DARK_SCALE));
    RunSeconds(1);
    EXPECT_EQ(nem.GetTransform().LocalPosition(), nem.EndPosition());
    EXPECT_EQ(nem.GetTransform().LocalScale(), Vec2(1));
    EXPECT_EQ(sorbeck.GetTransform().LocalPosition(), sorbeck.EndPosition());
    EXPECT_EQ(tolver.GetTransform().LocalPosition(), tolver.EndPosition());  // Untouched: still where it woke.

    _stage->ToLight("MR_SORBECK", {"TOLVER"});
    RunSeconds(0.5f);
    const Ref<Image> nemBody = nem.Object().FindDescendant("Body")->GetComponent<Image>();
    EXPECT_EQ(nemBody->GetColor(), CutSceneCharacter::DARK_COLOR);
    // The shadow keeps its own colour, and is as opaque as the layout made it while the portrait is.
    const Ref<Image> nemShadow = nem.Object().FindDescendant("Shadow")->GetComponent<Image>();
    const Ref<Image> tolverShadow = tolver.Object().FindDescendant("Shadow")->GetComponent<Image>();
    EXPECT_NEAR(nemShadow->GetColor().a, 0x73 / 255.0f, 1e-3f);
    EXPECT_LT(nemShadow->GetColor().r, 0.2f);
    EXPECT_EQ(tolverShadow->GetColor().a, 0);
    EXPECT_EQ(sorbeck.GetTransform().LocalScale(), Vec2(1));
    EXPECT_EQ(nem.GetTransform().LocalScale(), Vec2(CutSceneCharacter::DARK_SCALE));
    EXPECT_EQ(sorbeck.Object().SiblingIndex(), static_cast<int>(sorbeck.Object().Parent()->Children().size()) - 1);

    _stage->HideAllCharacters();
    RunSeconds(0.5f);
    EXPECT_EQ(nem.GetTransform().LocalPosition(), nem.StartPosition());
    EXPECT_EQ(nemShadow->GetColor().a, 0);
}

TEST_F(PortraitTest, AFaceFadesInOnceAndEveryReplacedFaceIsRemoved) {
    CutSceneCharacter& nem = Portrait("NEM");
    nem.SetEmotion("Happy");
    const Ref<Image> happy = nem.CurrentEmotion();
    ASSERT_TRUE(happy);
    nem.SetEmotion("Happy");
    EXPECT_EQ(nem.CurrentEmotion(), happy);

    nem.SetEmotion("Angry");
    RunSeconds(0.1f);
    nem.SetEmotion("Sad");
    EXPECT_EQ(Faces(nem), 3);
    RunSeconds(1);
    EXPECT_EQ(Faces(nem), 1);
    EXPECT_FALSE(happy);

    nem.SetEmotion("NoSuchFace");
    RunSeconds(1);
    EXPECT_FALSE(nem.CurrentEmotion());
    EXPECT_EQ(Faces(nem), 0);
    nem.SetEmotion("Default");
    EXPECT_FALSE(nem.CurrentEmotion());
}

TEST_F(PortraitTest, AKeyWithoutAPortraitFailsTheStep) {
    EXPECT_THROW(_stage->SetEmotion("OTTRA", "Happy"), std::out_of_range);
    EXPECT_NO_THROW(_stage->ToLight("OTTRA"));
}

/// Where a portrait stands in each window shape, lit: its face within the window's sides and below the bar at the top,
/// its bust at most cut at the outer shoulder by a side.
class StagingTest : public test::CutSceneTest {
protected:
    /// The window pixels that an object's rectangle covers, from the bottom left corner.
    static Rect OnWindow(const SceneObject& object) {
        const Rect bounds = object.GetTransform().WorldBounds();
        const Camera& camera = *Camera::ForLayer(object.Layer());
        return {camera.WorldToScreen(bounds.min), camera.WorldToScreen(bounds.max)};
    }
};

TEST_F(StagingTest, EveryFaceShowsWholeBelowTheTopBarAndNoBustLosesMoreThanItsOuterShoulder) {
    // A picture's rectangle has clear margins of about a tenth of its width on either side, and its bust's shoulder
    // takes about a fifth; a face is about two thirds of its sprite wide. Above the tallest hat or bun, at least the
    // top 4.4 % of a picture is clear.
    constexpr float SHOULDER = 0.25f;
    constexpr float FACE_WIDTH = 0.6f;
    constexpr float CLEAR_TOP = 0.044f;
    for (const auto [width, height] : {std::pair{810, 1440}, {1080, 2340}, {1280, 720}, {2436, 1125}, {2048, 1536}}) {
        Resize(width, height);
        for (const SceneScript& script : SceneScript::All()) {
            SCOPED_TRACE(script.LayoutName() + " in " + std::to_string(width) + "x" + std::to_string(height));
            SceneObject& scene = Instantiate(script.LayoutName());
            SceneObject& bar = *scene.FindDescendant("Bars")->FindChild("Top");
            bar.GetTransform().SetLocalScale(1);  // As when the scene has come in.
            RunFrames();
            const float barBottom = OnWindow(bar).min.y;
            for (const auto& [key, nameX] : script.cast) {
                const SceneObject& portrait = *scene.FindDescendant("Characters")->FindChild(key);
                const Rect place = OnWindow(*portrait.FindDescendant("Body"));
                const float shoulder = SHOULDER * std::abs(place.Width());
                EXPECT_GE(std::min(place.min.x, place.max.x), -shoulder) << key;
                EXPECT_LE(std::max(place.min.x, place.max.x), static_cast<float>(width) + shoulder) << key;
                EXPECT_LE(place.max.y - CLEAR_TOP * std::abs(place.Height()), barBottom) << key;
                const Rect face = OnWindow(*portrait.FindDescendant("Face"));
                const float halfFace = FACE_WIDTH * std::abs(face.Width()) / 2;
                EXPECT_GE(face.Center().x - halfFace, 0) << key;
                EXPECT_LE(face.Center().x + halfFace, static_cast<float>(width)) << key;
            }
            scene.Destroy();
            RunFrames();
        }
    }
}

TEST_F(StagingTest, InATallWindowEveryFaceShowsClearOfTheOthersOnStageWithIt) {
    // Portraits that share a place are never on stage together; all others may be. A face is about two thirds of
    // its sprite wide, and one may overlap another's edge by a little, never its eyes.
    constexpr float FACE_WIDTH = 0.6f;
    for (const auto [width, height] : {std::pair{810, 1440}, {1080, 2340}}) {
        Resize(width, height);
        for (const SceneScript& script : SceneScript::All()) {
            SCOPED_TRACE(script.LayoutName() + " in " + std::to_string(width) + "x" + std::to_string(height));
            SceneObject& scene = Instantiate(script.LayoutName());
            SceneObject& bar = *scene.FindDescendant("Bars")->FindChild("Top");
            bar.GetTransform().SetLocalScale(1);
            RunFrames();
            const float barBottom = OnWindow(bar).min.y;
            SceneObject& stage = *scene.FindDescendant("Characters");
            std::vector<std::pair<const CutSceneCharacter*, Rect>> faces;
            for (const auto& [key, nameX] : script.cast) {
                const SceneObject& portrait = *stage.FindChild(key);
                const Rect face = OnWindow(*portrait.FindDescendant("Face"));
                EXPECT_LE(face.Center().y + FACE_WIDTH * std::abs(face.Height()) / 2, barBottom) << key;
                EXPECT_GE(face.Center().x, 0) << key;
                EXPECT_LE(face.Center().x, static_cast<float>(width)) << key;
                faces.emplace_back(portrait.GetComponent<CutSceneCharacter>().Get(), face);
            }
            for (std::size_t i = 0; i < faces.size(); ++i) {
                for (std::size_t j = i + 1; j < faces.size(); ++j) {
                    if (faces[i].first->EndPosition() == faces[j].first->EndPosition()) {
                        continue;
                    }
                    EXPECT_GE(Distance(faces[i].second.Center(), faces[j].second.Center()),
                              FACE_WIDTH * std::abs(faces[i].second.Width()))
                        << faces[i].first->Name() << " and " << faces[j].first->Name();
                }
            }
            scene.Destroy();
            RunFrames();
        }
    }
}

TEST_F(StagingTest, APortraitThatComesInAfterTheWindowTurnsTakesThePlaceForItsNewShape) {
    Resize(1280, 720);
    SceneObject& scene = Instantiate("cutscenes/CutScene_11_2");
    Ref<CutSceneCharacterManager> stage = scene.FindDescendant("Characters")->GetComponent<CutSceneCharacterManager>();
    RunFrames();
    stage->ShowCharacter("MR_SORBECK", {"TOLVER"});
    RunSeconds(1);
    const CutSceneCharacter& sorbeck = stage->Get("MR_SORBECK");
    const Vec2 wide = sorbeck.EndPosition();

    Resize(810, 1440);
    RunFrames();
    EXPECT_NE(sorbeck.EndPosition(), wide);
    EXPECT_EQ(sorbeck.GetTransform().LocalPosition(), sorbeck.EndPosition());  // On stage, it moved over.
    const CutSceneCharacter& tolver = stage->Get("TOLVER");
    EXPECT_EQ(tolver.StartPosition(), tolver.EndPosition() - Vec2(1000, 0));
    stage->HideAllCharacters();
    RunSeconds(1);
    stage->ShowCharacter("TOLVER", {"NEM"});
    RunSeconds(1);
    const Rect place = OnWindow(*tolver.Object().FindDescendant("Body"));
    EXPECT_GE(place.min.x, -0.25f * place.Width());
    EXPECT_LT(place.min.y, 0.4f * 1440);  // Standing behind the dialog box, not above it.
    EXPECT_EQ(tolver.GetTransform().LocalPosition(), tolver.EndPosition());

    // A taller window keeps every place and grows the stage about its foot.
    const Vec2 tall = sorbeck.EndPosition();
    const Rect tallFace = OnWindow(*sorbeck.Object().FindDescendant("Face"));
    Resize(1080, 2340);
    RunFrames();
    EXPECT_EQ(sorbeck.EndPosition(), tall);
    EXPECT_EQ(sorbeck.StartPosition(), sorbeck.EndPosition() + Vec2(1000, 0));
    const Rect tallerFace = OnWindow(*sorbeck.Object().FindDescendant("Face"));
    EXPECT_GT(std::abs(tallerFace.Width()) / 1080, std::abs(tallFace.Width()) / 810);

    Resize(1280, 720);
    RunFrames();
    EXPECT_EQ(sorbeck.EndPosition(), wide);
    // A squarer window, with room to spare above the stage, grows it too.
    const float wideFace = std::abs(OnWindow(*sorbeck.Object().FindDescendant("Face")).Width()) / 1280;
    Resize(2048, 1536);
    RunFrames();
    EXPECT_EQ(sorbeck.EndPosition(), wide);
    EXPECT_GT(std::abs(OnWindow(*sorbeck.Object().FindDescendant("Face")).Width()) / 2048, wideFace * 1.05f);
}

}  // namespace
}  // namespace ottra
