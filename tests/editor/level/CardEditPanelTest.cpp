/*
 * Checks the card panel in both directions: changes to a level document must show in the panel's
 * controls, and a tap on a control must change the document. The fixture builds the panel from its
 * layout and gives it an empty level; a test then adds a card, selects it and edits it. Find
 * resolves the control names for the other helpers, and Shows and LockRows run frames before they
 * look, so that they see the settled layout.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DI.h"
#include "editor/level/CardEditPanel.h"
#include "editor/level/Components.h"
#include "editor/level/UILockPart.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextInput.h"
#include "level/Bloodsucker.h"
#include "model/special/LockPart.h"
#include "support/UiTest.h"

namespace ottra::editor::level {
namespace {

/// The card panel as the editor lays it out, over a level document of its own.
class CardEditPanelTest : public test::UiTest {
protected:
    CardEditPanelTest() : UiTest(RegisterComponents) {
        _panel = Show(R"(<object from="editor/CardPanel"/>)").GetComponent<CardEditPanel>();
        DI::Bind<ICardEditPanel>(_panel);
        _panel->Init(_level);
    }
    // Runs before the UiTest base is torn down, so the binding is gone before the scene that holds
    // the panel.
    ~CardEditPanelTest() override { DI::UnBind<ICardEditPanel>(); }

    /// The object of that path, whose first step may lie anywhere in the panel.
    SceneObject& Find(std::string_view path) const {
        // For "Pos/X", Pos is searched for at any depth and X is then looked up from it. Without a
        // slash the whole path is the first step.
        const std::size_t slash = path.find('/');
        const Ref<SceneObject> first = _panel->Object().FindDescendant(path.substr(0, slash));
        if (!first || slash == std::string_view::npos) {
            return *first;
        }
        return *first->FindChild(path.substr(slash + 1));
    }

    /// Whether the editor or control of that name shows, once the frame has laid the panel out.
    bool Shows(std::string_view path) {
        RunFrames();
        return Find(path).IsActiveInHierarchy();
    }
    std::string TextOf(std::string_view path) const { return Find(path).GetComponent<TextInput>()->Text(); }
    void Tap(std::string_view path) { UiTest::Tap(OnScreen(Find(path))); }

    /// The entries that the lock's rows show, top first.
    std::vector<int> LockRows() {
        RunFrames();
        std::vector<int> rows;
        for (const Ref<UILockPart>& row :
             _panel->Object().FindDescendant("Parts")->GetComponentsInChildren<UILockPart>()) {
            // The value is the index of the chosen entry, which the lock test compares with
            // positions in AllLockParts.
            rows.push_back(row->Object().FindChild("Part")->GetComponent<Dropdown>()->Value());
        }
        return rows;
    }

    std::shared_ptr<ILevelEditor> _level = std::make_shared<ILevelEditor>();
    Ref<CardEditPanel> _panel;
};

TEST_F(CardEditPanelTest, OnlyTheSelectedCardReachesThePanelAndItsRemovalHidesIt) {
    const CardPtr first = _level->AddCard();
    const CardPtr second = _level->AddCard();
    _panel->Select(first);
    _panel->Select(second);
    second->SetPosX(20);
    // The deselected card changes last: if the panel still listened to it, the field would read 10
    // instead of 20.
    first->SetPosX(10);
    EXPECT_EQ(TextOf("Pos/X"), "20");

    _level->RemoveCard(*first);
    // Removing a card that is not selected leaves the panel open.
    EXPECT_TRUE(Shows("Pos"));
    _level->RemoveCard(*second);
    EXPECT_FALSE(_panel->Object().IsActiveSelf());
}

TEST_F(CardEditPanelTest, ALockShowsItsDefaultsAndOneRowPerPartMatchedByPosition) {
    const CardPtr card = _level->AddCard();
    _panel->Select(card);
    EXPECT_TRUE(Shows("Normal"));
    card->SetType(model::eCard::LOCK);
    EXPECT_FALSE(Shows("Normal"));
    EXPECT_TRUE(Shows("Lock"));
    EXPECT_EQ(TextOf("Area/X"), "-350");
    EXPECT_EQ(TextOf("Area/Y"), "0");
    EXPECT_EQ(TextOf("Size/Width"), "600");
    EXPECT_EQ(TextOf("Size/Height"), "600");

    // The list's entries: RED, BLACK, the four suits, then the faces from the ace.
    constexpr int BLACK = 1;
    // By that order the suits take 2 to 5 and the ace is 6, so the seven is 6 + 6 = 12.
    constexpr int HEART = 2;
    constexpr int SEVEN = 12;
    const auto& entries = model::LockPartFactory::AllLockParts();
    // A new lock already has one part, so two more make three. Part 0 is left alone and shows its
    // default, BLACK.
    card->Lock().AddPart();
    card->Lock().AddPart();
    card->Lock().UpdatePart(1, entries[HEART]);
    card->Lock().UpdatePart(2, entries[SEVEN]);
    EXPECT_THAT(LockRows(), testing::ElementsAre(BLACK, HEART, SEVEN));
    const float threeRows = _panel->Object().FindDescendant("Parts")->GetTransform().Size().y;
    // Removing the middle part moves the seven from position 1 + 1 to 1, and its row must follow.
    card->Lock().RemovePart(1);
    EXPECT_THAT(LockRows(), testing::ElementsAre(BLACK, SEVEN));
    // Two rows take exactly two thirds of the height of three, so the list's height is in
    // proportion to its rows, with no fixed share.
    EXPECT_FLOAT_EQ(_panel->Object().FindDescendant("Parts")->GetTransform().Size().y, threeRows * 2 / 3);
}

TEST_F(CardEditPanelTest, AnInsertedAttachmentTakesThePlaceOfAnyOther) {
    const CardPtr card = _level->AddCard();
    card->AddBloodsucker(ottra::level::BloodsuckerBomb{});
    // The attachment was added before the selection, so the panel must read the card's present
    // state and not just later changes.
    _panel->Select(card);
    EXPECT_TRUE(Shows("Bomb"));
    EXPECT_FALSE(Shows("InsBomb"));
    Tap("InsLeaves");
    // Still one attachment: the leaves replaced the bomb. The insert buttons show for kinds the
    // card does not carry, so InsBomb returns and InsLeaves goes.
    ASSERT_EQ(card->Bloodsuckers().size(), 1U);
    EXPECT_EQ(card->Bloodsuckers().front().BloodsuckerType(), model::eBloodsucker::LEAVES);
    EXPECT_FALSE(Shows("Bomb"));
    EXPECT_TRUE(Shows("InsBomb"));
    EXPECT_TRUE(Shows("InsClew"));
    EXPECT_FALSE(Shows("InsLeaves"));
}

}  // namespace
}  // namespace ottra::editor::level
