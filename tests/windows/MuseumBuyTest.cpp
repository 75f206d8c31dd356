/*
 * Opens the museum's purchase popup on a four-item table and checks its tiles, its answers and its
 * way from room to room. The fixture swaps that table in, binds a museum manager and gives the
 * player five pearls. The popup's callback writes into `_answers`, which the tests compare at the
 * end. Where a test needs progress, it buys items straight on the manager in a transaction of its
 * own, and it lets time run before reading tiles, because popups open over several frames.
 */
#include <gmock/gmock.h>

#include "engine/layout/LayoutGroup.h"
#include "engine/widgets/ScrollView.h"
#include "museum/MuseumManager.h"
#include "ui/strings/StringManager.h"
#include "windows/PlayerTest.h"
#include "windows/museum/MuseumItemBuyWindow.h"

namespace ottra::windows::test {
namespace {

using testing::ElementsAre;

// Room 1 holds three items and room 2 only Museum_04. Museum_02 waits for Museum_01 and costs 6,
// one pearl more than the fixture grants; Museum_03 depends on nothing but asks for level 50.
constexpr auto ITEMS =
    "item_id:string:unique|dependency_id:string|level:int|price:int|room:int|"
    "visitor_bonus_inc:int|effect2_type:string|amount:int \n"
    "Museum_01||0|0|1|0|Hourly_Bonus|0 \n"
    "Museum_02|Museum_01|0|6|1|0|Free_Undo|3 \n"
    "Museum_03||50|4|1|0|Coins|1500 \n"
    "Museum_04||0|4|2|0|Coins|1500";

class MuseumBuyTest : public PlayerTest {
protected:
    // The base constructor has bound the configuration and the profile by the time the museum
    // manager is made.
    MuseumBuyTest() : PlayerTest({{"museum_items", ITEMS}}) {
        _museum = std::make_shared<museum::MuseumManager>();
        DI::Bind<museum::IMuseumManager>(_museum);
        const auto transaction = Edit();
        _goods.GetWritable(transaction).Pearls().SetValue(5);
    }

    // Lists the row's children from left to right as they are now. The pointers do not own the
    // tiles, so take a new list after the row has been rebuilt.
    std::vector<SceneObject*> Tiles() const {
        std::vector<SceneObject*> tiles;
        for (SceneObject& tile : FindOnTop("Content")->Children()) {
            tiles.push_back(&tile);
        }
        return tiles;
    }

    // An answer without an item is the bare result; with one it reads like "BUY Museum_01".
    auto NoteBuy() {
        return [this](MuseumItemBuyWindow::eResult result, MuseumItemPtr item) {
            _answers.push_back(ToString(result) + (item ? " " + item->Id() : ""));
        };
    }

    std::shared_ptr<museum::MuseumManager> _museum;
};

TEST_F(MuseumBuyTest, EachExhibitShowsHowFarThePlayerHasComeWithIt) {
    MuseumItemBuyWindow::Create(1, nullptr, NoteBuy(), nullptr);
    Settle();
    const std::vector<SceneObject*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 4U);  // The last open room ends with the hint.
    // Museum_01 has a price of 0, so its tile offers the free button in place of the buying one.
    EXPECT_TRUE(tiles[0]->FindDescendant("Free")->IsActiveSelf());
    EXPECT_FALSE(tiles[0]->FindDescendant("Buy")->IsActiveSelf());
    EXPECT_EQ(tiles[1]->Name(), "MuseumLockedTile");  // Waits for the first.
    EXPECT_EQ(tiles[2]->Name(), "MuseumLockedTile");
    EXPECT_EQ(tiles[3]->Name(), "MuseumHintTile");
    EXPECT_EQ(TextOnTop("Title"), GetString("MUSEUM_ROOM_1"));
    TapOnTop("Free");
    Settle();
    EXPECT_THAT(_answers, ElementsAre("BUY Museum_01"));
}

TEST_F(MuseumBuyTest, TooFewPearlsAnswerNeedPearlsAndTheMuseumPays) {
    {
        // The inner block ends the transaction before the popup is created.
        const auto transaction = Edit();
        _museum->GetWritable(transaction)->BuyItem("Museum_01");
    }
    MuseumItemBuyWindow::Create(1, _museum->ItemById("Museum_02"), NoteBuy(), nullptr);
    Settle();
    const std::vector<SceneObject*> tiles = Tiles();
    EXPECT_TRUE(tiles[0]->FindDescendant("CollectedButton")->IsActiveSelf());
    // The price of 6 is above the 5 pearls held.
    EXPECT_TRUE(tiles[1]->FindDescendant("CantBuy")->IsActiveSelf());
    EXPECT_EQ(TextOnTop("Pearls/Count"), "5");
    tiles[1]->GetComponent<MuseumItemBuyWindow_item>()->OnBuyClick();
    Settle();
    EXPECT_THAT(_answers, ElementsAre("NEED_PEARLS Museum_02"));
    EXPECT_EQ(_goods.Pearls().Value(), 5);
}

TEST_F(MuseumBuyTest, AnotherRoomSlidesTheRowOffAndItsOwnRowSpringsBackIntoView) {
    {
        const auto transaction = Edit();
        // The order matters: Museum_02 depends on Museum_01. The prices add up to 10 against 5
        // pearls, so this setup counts on the manager not refusing for lack of them.
        for (const char* id : {"Museum_01", "Museum_02", "Museum_03"}) {
            _museum->GetWritable(transaction)->BuyItem(id);
        }
    }
    std::vector<int> rooms;
    MuseumItemBuyWindow::Create(1, nullptr, NoteBuy(), [&rooms](int room) { rooms.push_back(room); });
    Settle();
    ASSERT_EQ(Tiles().size(), 3U);  // No hint: room 2 is open.
    const Ref<LayoutGroup> row = FindOnTop("Content")->GetComponent<LayoutGroup>();
    // The spacing at rest, against which both the spread and the return are measured.
    const float spacing = row->Spacing();

    TapOnTop("NavRight");
    // Short enough to stop in the middle of the slide: the title has changed already, the tiles
    // have not.
    RunSeconds(0.3f);
    EXPECT_EQ(Tiles().size(), 3U);  // Still the old room's row, spreading as it slides off.
    EXPECT_GT(row->Spacing(), spacing);
    EXPECT_EQ(TextOnTop("Title"), GetString("MUSEUM_ROOM_2"));

    RunSeconds(2);
    EXPECT_EQ(Tiles().size(), 2U);  // Museum_04 and the hint.
    EXPECT_FLOAT_EQ(row->Spacing(), spacing);
    const float position = FindOnTop("Scroll")->GetComponent<ScrollView>()->HorizontalPosition();
    // The scroll position runs from 0 to 1; the hundredth at each end leaves room for the spring.
    EXPECT_GE(position, -0.01f);
    EXPECT_LE(position, 1.01f);
    EXPECT_THAT(rooms, ElementsAre(2));
}

TEST_F(MuseumBuyTest, TheNavigatorShownAtARoomStandsThereAtOnceAndNeverPastTheLastOpenRoom) {
    MuseumItemBuyWindow::Create(1, nullptr, NoteBuy(), nullptr);
    Settle();
    const Ref<MuseumItemBuyWindow_navigator> navigator =
        FindOnTop("Navigator")->GetComponent<MuseumItemBuyWindow_navigator>();
    const Ref<SceneObject> marker = FindOnTop("Marker");
    navigator->Init(2);
    EXPECT_EQ(navigator->Room(), 1) << "Room 2 is not open yet";

    {
        const auto transaction = Edit();
        for (const char* id : {"Museum_01", "Museum_02", "Museum_03"}) {
            _museum->GetWritable(transaction)->BuyItem(id);
        }
    }
    navigator->Init(2);
    // Two frames are too few for a slide, so the marker must have been placed directly. Room 2 is
    // index 1 in the zero-based positions.
    RunFrames(2);
    EXPECT_EQ(navigator->Room(), 2);
    EXPECT_FLOAT_EQ(marker->GetTransform().LocalPosition().x, MuseumItemBuyWindow_navigator::POSITIONS[1]);
}

}  // namespace
}  // namespace ottra::windows::test
