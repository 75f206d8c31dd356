/*
 * Runs the event inbox and the requests of a game installation against a real server object with
 * its state in a temporary folder. Sync asks for one exchange and runs until its callback arrives,
 * and SetWorker installs a handler that notes payments in the order received. Events without a
 * handler have to wait in the inbox, and those left uncompleted have to come again in a later run.
 */
#include <gmock/gmock.h>

#include "backend/Installation.h"
#include "backend/events/EventSystem.h"
#include "server/Server.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace ottra::backend {
namespace {

using events::Payment;
using testing::ElementsAre;

Payment PaymentFor(std::string productCode) {
    Payment payment;
    payment.productCode = std::move(productCode);
    return payment;
}

class EventSystemTest : public testing::Test {
protected:
    EventSystemTest() {
        _inbox.Init(&_game.requests, nullptr);
        Sync(_inbox);
    }

    void Sync(EventSystem& inbox) {
        // The flag is shared with the callback, which can then still be called after this method
        // has given up waiting and returned.
        const auto isDone = std::make_shared<bool>(false);
        inbox.TrySync([isDone] { *isDone = true; });
        ASSERT_TRUE(_game.RunUntil([isDone] { return *isDone; }));
    }

    /// Notes every payment, and completes those that come from the backend itself.
    void SetWorker(EventSystem& inbox) {
        inbox.SetEventWorker<Payment>([this](const IGameEvent<Payment>& received) {
            _received.push_back(received.Ev().productCode + (received.userFrom ? " from a user" : ""));
            // Payments from a user stay uncompleted on purpose, so that a later run can show them
            // coming back.
            if (!received.userFrom) {
                received.Complete();
            }
        });
    }

    // The order matters: the server needs the folder, and the installation needs the server's
    // settings file. Destruction runs the other way round.
    test::TempFolder _state;
    server::Server _server{{.stateFolder = _state.Path()}};
    Installation _game{_server.SettingsFile()};
    EventSystem _inbox;
    std::vector<std::string> _received;
};

TEST_F(EventSystemTest, EventsWaitForTheirWorkerComeOnceARunAndStayUntilCompleted) {
    _server.PostEvent(1, EventsFactory::Serialize(PaymentFor("coins")).ToByteArray());
    _server.DropNextReply();  // The event is sent twice, and must arrive once.
    _inbox.SendEvent(1, PaymentFor("gift"), nullptr);
    // Both events arrive here while there is no worker, so the inbox has to hold them until the
    // next sync.
    Sync(_inbox);
    SetWorker(_inbox);
    Sync(_inbox);
    EXPECT_THAT(std::exchange(_received, {}), ElementsAre("coins", "gift from a user"));

    // A new inbox on the same installation stands for the next run. It gets the gift again, while
    // the completed coins are gone.
    EventSystem nextRun;
    SetWorker(nextRun);
    nextRun.Init(&_game.requests, nullptr);
    Sync(nextRun);
    EXPECT_THAT(_received, ElementsAre("gift from a user"));
}

TEST_F(EventSystemTest, UnreadableEventsAreDroppedAndTheRestDelivered) {
    Msg<EventsFactory::eMsg> noData;
    noData.Set(EventsFactory::eMsg::ID, "Payment");
    Msg<EventsFactory::eMsg> unknown = EventsFactory::Serialize(PaymentFor("")).To<EventsFactory::eMsg>();
    unknown.Set(EventsFactory::eMsg::ID, "Postcard");
    // Three of the four cannot be used: a stray byte, a payment without data and an unknown type.
    // They come first, so the good one arrives only if each failure is passed over.
    for (const Bytes& data : {Bytes{9}, noData.ToByteArray(), unknown.ToByteArray(),
                              EventsFactory::Serialize(PaymentFor("coins")).ToByteArray()}) {
        _server.PostEvent(1, data);
    }

    const test::LogCapture log;
    SetWorker(_inbox);
    Sync(_inbox);
    EXPECT_THAT(_received, ElementsAre("coins"));
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::EndsWith("Incorrect deserialize event")).Times(3));
}

TEST_F(EventSystemTest, FriendsFindEachOthersLevelBySocialId) {
    std::optional<LoadedUserProgress> progress;
    // The requests are issued without waiting in between, and the lookup relies on the id and the
    // level having been written first.
    _game.requests.WriteSocialId({eSocialType::OK, "otter"}, nullptr);
    _game.requests.WriteProgress({12}, nullptr);
    // The stranger has no account and is left out of the answer, so the first user found is the
    // otter.
    _game.requests.LoadUserIdsBySocial({eSocialType::OK, {"stranger", "otter"}}, [&](const auto& found) {
        _game.requests.LoadProgress({{found.value().users.at(0).userId, 99}},
                                    [&](const auto& reply) { progress = reply; });
    });
    ASSERT_TRUE(_game.RunUntil([&] { return progress.has_value(); }));
    // User 99 was asked for too but is unknown, so one entry comes back, with the id 1 and the
    // level 12.
    EXPECT_THAT(progress->users, ElementsAre(testing::FieldsAre(1u, 12)));
}

}  // namespace
}  // namespace ottra::backend
