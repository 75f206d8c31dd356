/*
 * Checks the offer popup and the subscription popup, with and without the purchases they sell. The
 * fixture feeds the shipped purchase table through a filter, so a derived fixture can take an item
 * away just by naming its prefix. It then binds the clock, the offer manager and the shop that the
 * popups look up. Answers gather in `_answers`, and most cases compare the whole list, so a second
 * answer would fail them too.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/RealTimeSystem.h"
#include "profile/managers/OfferManager.h"
#include "ui/gestures/PointerControllers.h"
#include "windows/PlayerTest.h"
#include "windows/offers/OfferWindows.h"
#include "windows/shopitems/IShopManager.h"

namespace ottra::windows::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The shipped purchases without the items whose names start with `prefix`.
ottra::test::Tables PurchasesWithout(const std::string& prefix) {
    // The path is relative, so the tests must run from the directory that holds `data`. If the
    // file cannot be opened, the loop reads nothing and the table comes out empty.
    std::ifstream file("data/conf/purchases.table");
    std::string text;
    for (std::string line; std::getline(file, line);) {
        // Comment lines are dropped as well. The match is on the start of the line, so an empty
        // prefix would drop them all.
        if (!line.starts_with("#") && !line.starts_with(prefix)) {
            text += line + "\n";
        }
    }
    return {{"purchases", text}};
}

class OfferWindowsTest : public PlayerTest {
protected:
    // The default "none" is an ordinary prefix, chosen by no special case: it removes just the
    // lines that begin with it.
    explicit OfferWindowsTest(const std::string& missing = "none") : PlayerTest(PurchasesWithout(missing)) {
        DI::Bind<IRealTimeSystem>(RealTimeSystemSimple::Inst());
        _offers = std::make_shared<profile::OfferManager>();
        DI::Bind<profile::IOfferManager>(_offers);
        DI::Bind<IShopManager>(Ref<IShopManager>(&_shop));
    }

    // Besides the answer it keeps the window, which is handed over because the popup can answer
    // and stay open.
    auto NoteSubscription() {
        return [this](SubscribeWindow::eResult result, std::shared_ptr<ShopItem> item, Ref<ISubscribeWindow> window) {
            _window = window;
            _answers.push_back(ToString(result) + (item ? " " + item->StoreId() : ""));
        };
    }

    std::shared_ptr<profile::OfferManager> _offers;
    ShopManager _shop;
    Ref<ISubscribeWindow> _window;
};

class MissingItemsTest : public OfferWindowsTest {
protected:
    MissingItemsTest() : OfferWindowsTest("lantree_offer") {}
};

class MissingSubscriptionTest : public OfferWindowsTest {
protected:
    MissingSubscriptionTest() : OfferWindowsTest("subscription_month") {}
};

TEST(OfferOldPrice, ReplacesTheNumberInThePriceOnlyWhenItStandsThereOnce) {
    // "1.99" stands once in "$1.99", so only the number changes and the dollar sign stays.
    EXPECT_EQ(OfferPopup::UndiscountedPrice("$1.99", "1.99", 7.99f, "USD"), "$7.99");
    // With a decimal comma "1.99" is not found, and the price is written anew as two decimals and
    // the currency code.
    EXPECT_EQ(OfferPopup::UndiscountedPrice("1,99 €", "1.99", 7.99f, "EUR"), "7.99 EUR");
    // "1" is found twice, so it is unclear which to replace and the same fallback applies: 2.5
    // becomes "2.50 XXX".
    EXPECT_EQ(OfferPopup::UndiscountedPrice("1 1", "1", 2.5f, "XXX"), "2.50 XXX");
}

TEST_F(OfferWindowsTest, TheOfferShowsItsItemAndAnswersOnce) {
    OfferWindow::Create(Note<OfferPopup::eResult>());
    Settle();
    EXPECT_EQ(TextOnTop("Discount/Value"), "75%");
    EXPECT_EQ(TextOnTop("Buy"), "Loading...");
    EXPECT_EQ(TextOnTop("Timer/Time"), "00 : 00 : 00");
    TapOnTop("Buy");  // The store is not ready.
    TapOnTop("Close");
    Settle();
    EXPECT_THAT(_answers, ElementsAre("CLOSE"));
}

TEST_F(MissingItemsTest, AnOfferWithoutItsItemLeavesAsItsCrossWould) {
    OfferWindow::Create(Note<OfferPopup::eResult>());
    Settle();
    // Nothing was tapped: the popup answered and closed by itself.
    EXPECT_THAT(_answers, ElementsAre("CLOSE"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(MissingSubscriptionTest, APlanWithoutItsItemIsHiddenAndTheRestOfferThemselves) {
    SubscribeWindow::Create(NoteSubscription());
    Settle();
    EXPECT_FALSE(FindOnTop("Month")->IsActiveSelf());
    EXPECT_TRUE(FindOnTop("Year/Discount")->IsActiveSelf());
    // The placeholder must be filled in even though the monthly plan is missing.
    EXPECT_THAT(TextOnTop("Description"), testing::Not(testing::HasSubstr("[price1]")));
    TapOnTop("Restore");
    // Restoring answers without closing, which is why a second answer can follow.
    EXPECT_THAT(OpenPopups(), ElementsAre("SubscribeWindow"));
    TapOnTop("Year/Buy");  // Handed on even while the store is not ready.
    Settle();
    EXPECT_THAT(_answers, ElementsAre("RESTORE_SUBSCRIPTION", "BUY solitaire_ottra_subscr_100"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(OfferWindowsTest, TheCarouselWrapsAroundBothWays) {
    SubscribeWindow::Create(NoteSubscription());
    Settle();
    const Ref<SubscribeWindowCarousel> carousel = FindOnTop("Carousel")->GetComponent<SubscribeWindowCarousel>();
    carousel->OnSwipe(eSwipeDirection::RIGHT);
    RunSeconds(1);
    // Going back from tab 0 leads to the last of the four. Indices count from 0 and object names
    // from 1, so index 3 is "Tab4".
    EXPECT_EQ(carousel->CurrentTab(), 3);
    EXPECT_TRUE(FindOnTop("Tab4")->IsActiveSelf());
    carousel->OnSwipe(eSwipeDirection::LEFT);
    RunSeconds(1);
    EXPECT_EQ(carousel->CurrentTab(), 0);
    // The extra second leaves time for the automatic switch to finish.
    RunSeconds(SubscribeWindowCarousel::AUTO_SWITCH_TIME + 1);
    EXPECT_EQ(carousel->CurrentTab(), 1);
    ASSERT_TRUE(FindOnTop("Close"));
    TapOnTop("Close");
    Settle();
    EXPECT_THAT(_answers, ElementsAre("CLOSE"));
}

}  // namespace
}  // namespace ottra::windows::test
