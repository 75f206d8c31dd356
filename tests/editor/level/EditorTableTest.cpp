/*
 * Builds the editor's table from a layout that includes the real skin manager, a camera and a tap
 * area, then changes a level document and checks the views the table keeps for its cards. The
 * tests reach a card's view through ViewOf and compare lock parts, drawing order and texts with
 * the document. The last test listens to the table's group events instead. The skin manager and
 * the input system are bound in DI before the table is initialised, and the bindings are removed
 * in the destructor.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "app/Components.h"
#include "base/Lifetime.h"
#include "core/DI.h"
#include "editor/level/Components.h"
#include "editor/level/EditorCardView.h"
#include "editor/level/EditorLockPart.h"
#include "editor/level/EditorTable.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "game/view/cards/skins/SkinManager.h"
#include "game/view/routing/InputEventSystem.h"
#include "level/Bloodsucker.h"
#include "support/EngineTest.h"

namespace ottra::editor::level {
namespace {

/// The editor's table with the real card layout, over a level document of its own.
class EditorTableTest : public test::EngineTest {
protected:
    EditorTableTest()
        : EngineTest([](ComponentRegistry& registry) {
              // Both sets are needed: the layout mixes the game's components, such as the skin
              // manager, with the editor's own table.
              app::RegisterComponents(registry);
              RegisterComponents(registry);
          }) {
        SceneObject& root = Build(R"(<object name="Editor">
              <object name="MainCamera"><Camera size="1000"/></object>
              <object name="SkinManager">
                <SkinManager cards="@Faces" goldenCards="@Golden" doubleCards="@Doubles" questItems="@QuestItems"
                    shirts="CardBack_01" doubleShirts="CardBackDouble_01" backs="Back_01"/>
                <object name="Faces"><NameConditionsCard atlasTee="cards"/></object>
                <object name="Golden"><NameConditionsGoldenCard atlasTee="cards"/></object>
                <object name="Doubles"><NameConditionsDoubleCards atlasTee="cards"/></object>
                <object name="QuestItems"><NameConditionsQuestItems atlasTee="museum"/></object>
              </object>
              <object name="Table">
                <EditorTable cardView="editor/EditorCard"/>
                <object name="Taps" size="100000 100000">
                  <HitArea/>
                  <InputEventSystem rayTraceCamera="@/MainCamera"/>
                </object>
              </object>
            </object>)");
        DI::Bind<game::view::ISkinManager>(root.FindDescendant("SkinManager")->GetComponent<game::view::SkinManager>());
        DI::Bind<game::IInputEventSystem>(root.FindDescendant("Taps")->GetComponent<game::InputEventSystem>());
        _table = root.FindDescendant("Table")->GetComponent<EditorTable>();
        // Init comes after both bindings, so the services can be found from the first view
        // onwards. The level is still empty, and cards added later must reach the table through
        // the document's changes.
        _table->Init(_level);
        RunFrames();
    }
    // Drops the bindings while the scene still exists, as the base class is destroyed afterwards.
    ~EditorTableTest() override { DI::UnBindAll(); }

    EditorCardView& ViewOf(const ICardEditor& card) const { return *_table->ViewOf(card); }

    /// The lock's parts on the table, top first: local height and which caps show.
    struct Part {
        float y;
        bool isTop;
        bool isBottom;
        // ElementsAre needs equality. The heights are compared exactly, so the expected numbers
        // must be the very floats the layout gives.
        bool operator==(const Part&) const = default;
    };
    std::vector<Part> PartsOf(const ICardEditor& card) {
        RunFrames();  // Views that a change destroys go at the frame's end.
        std::vector<Part> parts;
        // The parts keep the order in which they are found under the card, and the expected lists
        // count on that being top first.
        for (const Ref<EditorLockPart>& part : ViewOf(card).Object().GetComponentsInChildren<EditorLockPart>()) {
            const SceneObject& object = part->Object();
            // A cap is judged by its object's own active flag, whatever its parents do.
            parts.push_back({part->GetTransform().LocalPosition().y, object.FindChild("Art/Top")->IsActiveSelf(),
                             object.FindChild("Art/Bottom")->IsActiveSelf()});
        }
        return parts;
    }

    std::shared_ptr<ILevelEditor> _level = std::make_shared<ILevelEditor>();
    Ref<EditorTable> _table;
};

TEST_F(EditorTableTest, ALocksPartsStandInAColumnWithACapAtEachEndAndFollowItsParts) {
    const CardPtr card = _level->AddCard();
    card->SetType(model::eCard::LOCK);
    card->Lock().AddPart();
    card->Lock().AddPart();
    // Parts stand 80 apart and are centred on 0. Three give 80, 0 and -80, two give 40 and -40,
    // and a single one sits at 0. The first has the top cap, the last the bottom cap, and a single
    // part has both.
    EXPECT_THAT(PartsOf(*card),
                testing::ElementsAre(Part{80, true, false}, Part{0, false, false}, Part{-80, false, true}));

    card->Lock().RemovePart(2);
    EXPECT_THAT(PartsOf(*card), testing::ElementsAre(Part{40, true, false}, Part{-40, false, true}));
    // Takes the top part away, so the one left must move to the centre and gain the top cap.
    card->Lock().RemovePart(0);
    EXPECT_THAT(PartsOf(*card), testing::ElementsAre(Part{0, true, true}));

    // Another kind drops the parts; back to a lock, they come again from the document.
    card->Lock().AddPart();
    // The document keeps the lock's two parts while the card is of another kind; only their views
    // go.
    card->SetType(model::eCard::WILD);
    EXPECT_THAT(PartsOf(*card), testing::IsEmpty());
    card->SetType(model::eCard::LOCK);
    EXPECT_THAT(PartsOf(*card), testing::ElementsAre(Part{40, true, false}, Part{-40, false, true}));
}

TEST_F(EditorTableTest, ACardsLayerSetsTheOrderOfItsPictureItsNumbersAndItsAttachments) {
    const CardPtr card = _level->AddCard();
    card->SetType(model::eCard::CARDS_TO_TALON);
    card->AddBloodsucker(ottra::level::BloodsuckerBomb{});
    // Set after the attachment was added, so views that already exist must be reordered too.
    card->SetOrderInLayer(3);
    const SceneObject& view = ViewOf(*card).Object();
    const auto orderOf = [&view](const char* path) {
        return view.FindChild(path)->GetComponent<Drawable>()->SortingOrder();
    };
    // Each layer spans 20 orders, so layer 3 starts at 60. The picture takes 60, its count 61, the
    // bomb's icon 62 and the bomb's count 63, which stays below the 80 where layer 4 would start.
    EXPECT_EQ(ViewOf(*card).SortingOrder(), 60);
    EXPECT_EQ(orderOf("Internal/Card"), 60);
    EXPECT_EQ(orderOf("Internal/Count"), 61);
    // The card's number is shown with a plus sign; the bomb's count further down is bare.
    EXPECT_EQ(view.FindChild("Internal/Count")->GetComponent<Label>()->Text(), "+5");
    EXPECT_EQ(orderOf("Internal/ChangeNominal"), 62);
    const Ref<SceneObject> bomb = view.FindDescendant("EditorBomb");
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->FindChild("Icon")->GetComponent<Drawable>()->SortingOrder(), 62);
    EXPECT_EQ(bomb->FindChild("Count")->GetComponent<Drawable>()->SortingOrder(), 63);
    EXPECT_EQ(bomb->FindChild("Count")->GetComponent<Label>()->Text(), "5");
}

TEST_F(EditorTableTest, AGroupOfNoCardsEndsTheOldGroupAndMakesNone) {
    _level->AddCard();
    int ended = 0;
    int made = 0;
    // Declared after the two counters, so they outlive it; the callbacks hold references to them.
    const Lifetime listener;
    _table->OnRemoveMultidragger().Subscribe(&listener, [&ended] { ++ended; });
    _table->OnCreateMultidragger().Subscribe(&listener, [&made](const std::vector<CardPtr>&) { ++made; });
    _table->CreateMultidragger([](const ICardEditor&) { return true; });
    _table->CreateMultidragger([](const ICardEditor&) { return false; });
    // Both calls raise the removal event, even the first, which had no group to end. The second
    // matches no card and so raises no creation event.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace ottra::editor::level
