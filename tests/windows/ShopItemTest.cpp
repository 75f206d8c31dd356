/*
 * Checks what shop items grant and how they are looked up, on a small table of one purse and one
 * special offer. Charging goes through a transaction, and the holdings before and after are
 * compared as a whole, so a resource granted by mistake shows up as well.
 */
#include <gmock/gmock.h>

#include "windows/PlayerTest.h"
#include "windows/shop/IShopManager.h"

namespace ottra::windows::test {
namespace {

using profile::eOfferType;

// Each purchase has a second table, named after it, that lists its resources.
const ottra::test::Tables TABLES = {
    {"purchases",
     "purchase_name:string:unique|store_id:string:unique|discount:int|price_usd:float|undiscount_price_usd:float|"
     "type:string|text_id:string \n"
     "purse|ottra_purse|0|0.99|0.99|consumable|STORE_COINS_1 \n"
     "special_offer_nonpayer|ottra_bargain|40|4.99|8.99|non_consumable|STORE_COINS_2"},
    {"purse", "resource_type:string|amount:int \n COINS|5000"},
    {"special_offer_nonpayer",
     "resource_type:string|amount:int \n COINS|300 \n UNDO|2 \n FREE_ROUNDS|3 \n ADD_5_CARDS|4 \n WILD|5"},
};

class ShopItemTest : public PlayerTest {
protected:
    ShopItemTest() : PlayerTest(TABLES) {}

    // The order is coins, undos, rounds, cards, wilds; the expected lists below rely on it.
    std::vector<int> Holdings() const {
        return {_coins.Coins().Value(), _goods.FreeUndo().Value(), _goods.FreeRounds().Value(),
                _goods.FreeCards().Value(), _goods.FreeWilds().Value()};
    }

    // The transaction ends with this function, so the holdings are read after it.
    void Charge(const ShopItem& item) {
        const auto transaction = Edit();
        item.Charge(transaction);
    }

    ShopManager _shop;
};

TEST_F(ShopItemTest, ChargingGrantsEachResourceOnceAndNothingElse) {
    const std::vector<int> before = Holdings();
    Charge(*_shop.GetShopItem("purse"));
    // The purse holds only coins: the first number grows by 5000 and the other four must stay.
    std::vector<int> expected = {before[0] + 5000, before[1], before[2], before[3], before[4]};
    EXPECT_EQ(Holdings(), expected);

    Charge(*_shop.GetOffer(eOfferType::SPECIAL_OFFER_NONPAYER));
    // Builds on the previous result, so the coins are now 5300 above the start.
    expected = {expected[0] + 300, expected[1] + 2, expected[2] + 3, expected[3] + 4, expected[4] + 5};
    EXPECT_EQ(Holdings(), expected);
}

TEST_F(ShopItemTest, AnOfferAndItsItemAreTwoEqualItems) {
    const auto offer = _shop.GetOffer(eOfferType::SPECIAL_OFFER_NONPAYER);
    const auto item = _shop.GetShopItem("special_offer_nonpayer");
    ASSERT_TRUE(offer && item);
    // The two lookups give separate objects, yet both refer to one and the same resource list, as
    // the addresses below show.
    EXPECT_NE(offer, item);
    EXPECT_EQ(offer->StoreId(), "ottra_bargain");
    EXPECT_EQ(&offer->Resources(), &item->Resources());
    EXPECT_EQ(offer->Discount(), 40);
    EXPECT_EQ(offer->ProductType(), eProductType::NON_CONSUMABLE);
    EXPECT_FLOAT_EQ(offer->PriceUse(), 4.99f);
    EXPECT_EQ(offer->UnDiscountPriceUsd(), 8.99f);
}

TEST_F(ShopItemTest, OnlyTheOffersExactNamesTellTheirKind) {
    // The name alone decides: this offer has no row in the tables above and is still recognised.
    EXPECT_EQ(_shop.TryGetOfferTypeByName("lantree_offer"), eOfferType::LANTREE_OFFER);
    EXPECT_EQ(_shop.TryGetOfferTypeByName("special_offer_payer"), eOfferType::SPECIAL_OFFER_PAYER);
    // Upper and lower case matter.
    EXPECT_EQ(_shop.TryGetOfferTypeByName("Lantree_Offer"), std::nullopt);
    EXPECT_EQ(_shop.TryGetOfferTypeByName("wheel"), std::nullopt);
    // An unknown item is a null pointer, so callers must check before using it.
    EXPECT_EQ(_shop.GetShopItem("no_such_item"), nullptr);
}

}  // namespace
}  // namespace ottra::windows::test
