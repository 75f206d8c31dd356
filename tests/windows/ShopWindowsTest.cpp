#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "ads/IAdManager.h"
#include "engine/draw/Image.h"
#include "engine/layout/Canvas.h"
#include "windows/PlayerTest.h"
#include "windows/shopitems/IShopManager.h"
#include "windows/shopwindows/ShopWindows.h"

namespace ottra::windows::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The shipped purchases without "coins_2".
ottra::test::Tables PurchasesWithoutCoins2() {
    // Relative to the working directory; if the file cannot be opened the table is empty.
    std::ifstream file("data/conf/purchases.table");
    std::string text;
    for (std::string line; std::getline(file, line);) {
        // The space after the name keeps longer names that begin the same way, such as a
        // "coins_20".
        if (!line.starts_with("#") && !line.starts_with("coins_2 ")) {
            text += line + "\n";
        }
    }
    return {{"purchases", text}};
}

/// Rewarded videos that end as the test says.
class Videos final : public ad::IAdManager, public Lifetime {
public:
    void Init() override {}
    bool IsCanShowInterstitial() override { return false; }
    bool IsCanShowRewardedVideo() override { return isLoaded; }
    bool TryToShowInterstitial(std::string_view /*placement*/) override { return false; }
    // Only notes the request and reports success. The video goes on until the test raises
    // `onVideo`.
    bool TryToShowRewardedVideo(std::string_view placement) override {
        shown.emplace_back(placement);
        return true;
    }
    const Event<bool>& OnInsterstitialComplete() const override { return onInterstitial; }
    const Event<bool>& OnRewardedVideoComplete() const override { return onVideo; }
    void IncLevelStart() override {}

    bool isLoaded = false;
    std::vector<std::string> shown;
    Event<bool> onInterstitial;
    Event<bool> onVideo;
};

class ShopWindowsTest : public PlayerTest {
protected:
    ShopWindowsTest() : PlayerTest(PurchasesWithoutCoins2()) {
        DI::Bind<IShopManager>(Ref<IShopManager>(&_shop));
        // Takes away any earlier binding first, so that the popups find the videos of this test.
        DI::UnBind<ad::IAdManager>();
        DI::Bind<ad::IAdManager>(Ref<ad::IAdManager>(&_videos));
    }

    auto NoteShop() {
        return [this](ShopWindow::eResult result, std::shared_ptr<ShopItem> item) {
            _answers.push_back(ToString(result) + (item ? " " + item->StoreId() : ""));
        };
    }

    ShopManager _shop;
    Videos _videos;
};

TEST_F(ShopWindowsTest, AProductThatTheConfigurationLacksHasNoTileAndTheOthersFill) {
    ShopWindow::Create(NoteShop());
    Settle();
    // The tile object is still in the layout, only switched off, which is why it can be found
    // here.
    EXPECT_FALSE(FindOnTop("Coins2")->IsActiveSelf());
    EXPECT_EQ(TextOnTop("Coins3/Amount"), "30 000");
    EXPECT_EQ(TextOnTop("Coins3/Buy"), "Loading...");
    // With the special tiles all hidden, the three fillers stand in for them.
    EXPECT_TRUE(FindOnTop("Coins4")->IsActiveSelf());
    EXPECT_TRUE(FindOnTop("Coins6")->IsActiveSelf());
    TapOnTop("Coins3/Buy");  // The store is not ready: nothing to buy yet.
    PressKey("Escape");
    Settle();
    EXPECT_THAT(_answers, ElementsAre("CLOSE"));
}

TEST_F(ShopWindowsTest, TheCoinsRiseAboveTheShopAndThePearlsStayBelowUntilItCloses) {
    // The counters must exist before the shop opens, since it is the shop that lifts the coins.
    const auto [coins, pearls] = BuildMapCounters();
    ShopWindow::Create(NoteShop());
    Settle();
    EXPECT_TRUE(coins->OverridesSorting());
    EXPECT_FALSE(pearls->OverridesSorting());
    PressKey("Escape");
    Settle();
    // Closing the shop has to give the counter its usual sorting back.
    EXPECT_FALSE(coins->OverridesSorting());
    EXPECT_THAT(_answers, ElementsAre("CLOSE"));
}

TEST_F(ShopWindowsTest, FreeCoinsTakeTheFirstFillersPlace) {
    // Set before the shop is created, so that it opens with the free coins tile.
    _videos.isLoaded = true;
    ShopWindow::Create(NoteShop());
    Settle();
    EXPECT_TRUE(FindOnTop("FreeCoins")->IsActiveSelf());
    // Only the first filler gives way; the next one stays visible.
    EXPECT_FALSE(FindOnTop("Coins4")->IsActiveSelf());
    EXPECT_TRUE(FindOnTop("Coins5")->IsActiveSelf());
    // The amount is read from the configuration, so changing the reward does not break the test.
    EXPECT_EQ(TextOnTop("FreeCoins/Text"), "+" + std::to_string(_conf->AD().RewardVideoCoins()));
}

TEST_F(ShopWindowsTest, ThePackPageComesOnceAndStays) {
    ShopWindow::Create(NoteShop());
    Settle();
    TapOnTop("MoreButton");
    Settle();
    // The two pages swap: the default one is switched off as the other appears.
    EXPECT_FALSE(FindOnTop("Default")->IsActiveSelf());
    EXPECT_TRUE(FindOnTop("More")->IsActiveSelf());
    EXPECT_EQ(TextOnTop("Pack1/Wild/Count"), "x2");
}

TEST_F(ShopWindowsTest, ThePurchasePopupShowsCoinsAloneApartFromAPack) {
    // The check decides between the two views of the popup: coins alone, or a pack with its parts.
    EXPECT_TRUE(GetResourcesWindow::IsGoldOnly(*_shop.GetShopItem("coins_1")));
    EXPECT_FALSE(GetResourcesWindow::IsGoldOnly(*_shop.GetShopItem("pack_1")));
    GetResourcesWindow::Create(_shop.GetShopItem("pack_1"), NoteClosed());
    Settle();
    EXPECT_FALSE(FindOnTop("Gold")->IsActiveSelf());
    EXPECT_EQ(TextOnTop("Pack/Coins/Count"), "12 000");
    TapOnTop("Ok");
    Settle();
    EXPECT_THAT(_answers, ElementsAre("closed"));
}

TEST_F(ShopWindowsTest, ThePurchasePopupShowsTheBagOfTheShopTileOfTheBoughtPack) {
    // Pack 2 is left out because the fixture has removed it.
    for (const int pack : {1, 3, 4, 5, 6}) {
        SCOPED_TRACE(pack);
        ShopWindow::Create(NoteShop());
        Settle();
        // Fetched while the shop is open, as its tile can no longer be looked up once the shop has
        // closed. The purchase popup then has to show the same sprite.
        const SpritePtr tileBag = FindOnTop(fmt::format("Coins{}/Icon", pack))->GetComponent<Image>()->GetSprite();
        PressKey("Escape");
        Settle();
        GetResourcesWindow::Create(_shop.GetShopItem(fmt::format("coins_{}", pack)), NoteClosed());
        Settle();
        // Without this check two missing sprites would compare as equal and the test would pass.
        ASSERT_TRUE(tileBag);
        EXPECT_EQ(FindOnTop("Gold/Icon")->GetComponent<Image>()->GetSprite(), tileBag);
        TapOnTop("Ok");
        Settle();
    }
}

TEST_F(ShopWindowsTest, TheVideoPopupWaitsForAVideoAndAnswersWithItsEnd) {
    RewardedVideoWindow::Create(150, Note<RewardedVideoWindow::eResult>());
    Settle();
    TapOnTop("Ok");  // No video loaded: nothing happens.
    EXPECT_THAT(_videos.shown, IsEmpty());
    // The popup is already open, so it has to ask again at each press whether a video is loaded.
    _videos.isLoaded = true;
    TapOnTop("Ok");
    EXPECT_THAT(_videos.shown, ElementsAre("free_coins"));
    PressKey("Escape");  // While the video plays the back key waits too.
    _videos.onVideo.Raise(true);
    Settle();
    // The single answer shows that the back key pressed during the video left none of its own.
    EXPECT_THAT(_answers, ElementsAre("SUCCESS"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

}  // namespace
}  // namespace ottra::windows::test
