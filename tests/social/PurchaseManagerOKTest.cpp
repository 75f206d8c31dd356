/*
 * Follows a purchase from the page's payment dialog to the worker that grants it. The page's "ok"
 * does not grant anything by itself: the manager waits for a payment event in the inbox, and the
 * event's sender decides between a grant and a failure. The fixture joins a real server, a client,
 * a scripted page and an inbox, and the worker's notes show the outcome. The last test covers the
 * fake manager, which needs neither page nor inbox.
 */
#include <gmock/gmock.h>

#include "backend/Installation.h"
#include "backend/events/EventSystem.h"
#include "server/Server.h"
#include "shop/page/PurchaseManagerFake.h"
#include "shop/page/PurchaseManagerOK.h"
#include "social/ScriptedPage.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace ottra::iap::ok {
namespace {

using testing::ElementsAre;

const Purchase COINS{"solitaire_ottra_coins_1", eProductType::CONSUMABLE};
const Purchase WEEK{"solitaire_ottra_subscr_8", eProductType::SUBSCRIPTION};

/// Notes what it is asked to grant, and grants it.
struct NotingWorker final : IPurchaseWorker, Lifetime {
    bool Purchase(const IPurchaseProduct& product) override {
        notes.push_back("grant " + product.Id());
        // True reports the product as granted. The first test relies on this when it checks that
        // the event does not come back.
        return true;
    }
    void Fail(const IPurchaseProduct& product, ePurchaseFailReason reason) override {
        notes.push_back(fmt::format("fail {} {}", product.Id(), ToString(reason)));
    }

    std::vector<std::string> notes;
};

backend::events::Payment PaymentFor(std::string productCode, bool isSubscribe = false) {
    backend::events::Payment payment;
    payment.productCode = std::move(productCode);
    payment.isSubscribe = isSubscribe;
    return payment;
}

/// The page manager over the real backend client and a scripted page.
class PurchaseManagerOKTest : public testing::Test {
protected:
    PurchaseManagerOKTest() {
        _inbox.Init(&_game.requests, nullptr);
        // Both workers are in place before Init, so an event that arrives early already has
        // someone to grant it.
        _manager.PushWorker(COINS, &_worker);
        _manager.PushWorker(WEEK, &_worker);
        bool isReady = false;
        _manager.Init([&] { isReady = true; }, {{COINS, Decimal::FromDouble(4.9), "Coins", ""}, {WEEK, {}, "", ""}});
        EXPECT_TRUE(_game.RunUntil([&] { return isReady; }));
        EXPECT_TRUE(_manager.IsInit());
    }

    /// Buys through the page, which says that the player paid.
    void BuyAndPay(const Purchase& purchase, const std::string& pageFunction) {
        // Buy comes first because it makes the page call that Answer looks for. After "ok" the buy
        // is still open, so callers run the loop until _ended grows.
        _manager.Buy(purchase, [this] { ++_ended; });
        _page.page->Answer(pageFunction, "ok");
    }

    // Declared in order of need: the server takes the folder, the client the server's settings
    // file, and the manager the page, the inbox and the requests. Destruction runs the other way,
    // so the manager goes before what it uses.
    test::TempFolder _state;
    server::Server _server{{.stateFolder = _state.Path()}};
    backend::Installation _game{_server.SettingsFile()};
    social::test::ConnectedPage _page;
    backend::EventSystem _inbox;
    PurchaseManagerOK _manager{_page.social, &_inbox, &_game.requests};
    NotingWorker _worker;
    int _ended = 0;
};

TEST_F(PurchaseManagerOKTest, AUsersPaymentEventGrantsNothingAndTheBackendsGrantsOnce) {
    // The player's own client sends this event to its own account, so it reaches the inbox with a
    // user as its sender.
    _inbox.SendEvent(*_game.requests.UserId(), PaymentFor(COINS.ProductID()), nullptr);
    const test::LogCapture log;
    BuyAndPay(COINS, "OKFlashBridge_Pay");
    // The price is the last argument. Rounding 4.9 would give 5, so this also shows that the
    // fraction is cut off.
    ASSERT_EQ(std::get<int>(_page.page->calls.back().args.back()), 4);  // Whole units of 4.9.
    ASSERT_TRUE(_game.RunUntil([&] { return _ended == 1; }));
    // The exchange empties the notes, so the next check sees only what the second buy adds.
    EXPECT_THAT(std::exchange(_worker.notes, {}), ElementsAre("fail solitaire_ottra_coins_1 ERROR"));
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("payment event from user")));

    // Posted at the server itself, so no user is the sender and the same payment is now accepted.
    _server.PostEvent(*_game.requests.UserId(),
                      backend::EventsFactory::Serialize(PaymentFor(COINS.ProductID())).ToByteArray());
    BuyAndPay(COINS, "OKFlashBridge_Pay");
    ASSERT_TRUE(_game.RunUntil([&] { return _ended == 2; }));
    EXPECT_THAT(std::exchange(_worker.notes, {}), ElementsAre("grant solitaire_ottra_coins_1"));

    // Completed at the backend: the next run of the inbox does not grant it again.
    backend::EventSystem nextRun;
    // Same account and page but a fresh inbox, so an event still pending at the backend would be
    // delivered again.
    PurchaseManagerOK nextManager{_page.social, &nextRun, &_game.requests};
    nextManager.PushWorker(COINS, &_worker);
    bool isReady = false;
    nextManager.Init([&] { isReady = true; }, {{COINS, Decimal::FromDouble(4.9), "Coins", ""}});
    // The inbox starts after the worker is known, and the extra second below gives a leftover
    // event time to show up in the notes.
    nextRun.Init(&_game.requests, nullptr);
    ASSERT_TRUE(_game.RunUntil([&] { return isReady; }));
    _game.RunSeconds(1);
    EXPECT_TRUE(_worker.notes.empty());
}

TEST_F(PurchaseManagerOKTest, APaymentDialogThatFailsEndsTheBuyWithoutTellingTheWorker) {
    _manager.Buy(COINS, [this] { ++_ended; });
    _page.page->Answer("OKFlashBridge_Pay", "cancel");
    // The buy has ended without running the loop, because a cancelled dialog leaves no event to
    // wait for. The unknown product below ends without any answer from the page.
    EXPECT_EQ(_ended, 1);
    EXPECT_TRUE(_worker.notes.empty());
    _manager.Buy(Purchase{"unknown", eProductType::CONSUMABLE}, [this] { ++_ended; });
    EXPECT_EQ(_ended, 2);
}

TEST_F(PurchaseManagerOKTest, AnEventWithoutABuyInThisRunIsStillGranted) {
    _server.PostEvent(*_game.requests.UserId(),
                      backend::EventsFactory::Serialize(PaymentFor(COINS.ProductID())).ToByteArray());
    bool isSynced = false;
    _inbox.TrySync([&] { isSynced = true; });
    ASSERT_TRUE(_game.RunUntil([&] { return isSynced; }));
    EXPECT_THAT(_worker.notes, ElementsAre("grant solitaire_ottra_coins_1"));
    // There was no Buy, so there is no callback to run, yet the product is granted all the same.
    EXPECT_EQ(_ended, 0);
}

TEST(PurchaseManagerFakeTest, GrantsAtOnceWhenAWorkerIsThereAndAlwaysEndsTheBuy) {
    test::TempFolder folder;
    platform::Platform platform({.dataFolder = folder.Path()});
    fake::PurchaseManagerFake manager;
    NotingWorker worker;
    int started = 0;
    int ended = 0;
    manager.OnBuyStart().Subscribe(&worker, [&] { ++started; });
    // No worker is known yet, so this buy starts and ends without a grant. Only the second one
    // leaves a note.
    manager.Buy(COINS, [&] { ++ended; });
    manager.PushWorker(COINS, &worker);
    manager.Buy(COINS, [&] { ++ended; });
    EXPECT_EQ(started, 2);
    EXPECT_EQ(ended, 2);
    EXPECT_THAT(worker.notes, ElementsAre("grant solitaire_ottra_coins_1"));

    const auto product = manager.GetProduct(COINS);
    const std::string first = product->TransactionID();
    // The id changes with the clock, and first holds a copy of the earlier text to compare with.
    platform.virtualClock->Advance(1);
    EXPECT_NE(product->TransactionID(), first);
    EXPECT_THAT(first, testing::StartsWith("fake_"));
}

}  // namespace
}  // namespace ottra::iap::ok
