/*
 * Checks how a held subscription is confirmed by a backend that lists the active products.
 * StartStore points the scene's request client at a scripted server and gives a new manager its
 * start signal, upon which it asks about the subscription in the profile. The subscription
 * therefore has to be set before StartStore is called. The answer arrives over later frames, so
 * each test runs time before it reads the state.
 */
#include <gmock/gmock.h>

#include "app/Components.h"
#include "backend/GameRequests.h"
#include "backend/ScriptedBackend.h"
#include "profile/ProfileManager.h"
#include "shop/store/StoreSubscriptionManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestConf.h"

namespace ottra::iap::store {
namespace {

using namespace backend::scripted;

constexpr const char* SCENE = R"(<scene><object name="Backend"><GameRequests/></object></scene>)";
constexpr const char* WEEK = "solitaire_ottra_subscr_8";

/// The manager over the real backend client and the profile, with a backend that answers as each test says.
class SubscriptionManagerNimbraTest : public test::EngineTest {
protected:
    SubscriptionManagerNimbraTest() : EngineTest(app::RegisterComponents) {
        ProvideScene("Backend", SCENE);
        LoadScene("Backend");
        DI::Bind<conf::IConf>(_conf);
        DI::Bind<profile::IProfile>(_profiles->LocalProfile());
        DI::Bind(_profiles);
    }
    ~SubscriptionManagerNimbraTest() override { DI::UnBindAll(); }

    /// The store starts with the manager over the backend at `address`.
    Ref<backend::GameRequests> StartStore(const std::string& address) {
        // The client belongs to the scene and is initialised again on each call, so one test can
        // move it from one address to another. The manager gets only a plain pointer to it, and
        // the scene must stay loaded while the manager is in use.
        const Ref<backend::GameRequests> requests = SceneObject::Find("Backend")->GetComponent<backend::GameRequests>();
        requests->Init(std::make_shared<Login>(address), false, nullptr);
        _manager = std::make_unique<SubscriptionManagerNimbra>(_data, requests.Get());
        // This signal makes the manager ask the backend, so everything it needs must be in place
        // by now.
        _manager->OnPurchaseManagerInit(DesktopStore::Inst(), {});
        return requests;
    }

    // The order of these fields matters: the profile manager is built from the configuration, and
    // the constructor's body binds both.
    std::shared_ptr<conf::Conf> _conf = test::MakeConf();
    std::shared_ptr<profile::ProfileManager> _profiles = std::make_shared<profile::ProfileManager>(_conf);
    std::shared_ptr<profile::ISubscriptionDataManager> _data = std::make_shared<profile::ISubscriptionDataManager>();
    std::unique_ptr<SubscriptionManagerNimbra> _manager;
};

TEST_F(SubscriptionManagerNimbraTest, AHeldSubscriptionLastsWhileTheBackendListsItsProduct) {
    struct Case {
        std::vector<std::string> listed;
        bool isActive;
    };
    for (const Case& test :
         {Case{{"solitaire_ottra_subscr_1", WEEK}, true}, Case{{"solitaire_ottra_subscr_1"}, false}, Case{{}, false}}) {
        // Set again for each case, so that every new manager starts with a subscription to ask
        // about, whatever the case before it did.
        _data->SetSubscription("order 5", WEEK);
        backend::LoadedSubscribes answer;
        for (const std::string& id : test.listed) {
            answer.subscribes.push_back({.subscribeId = id});
        }
        // The backend answers in turn: once a second question has its answer, the manager has had its own.
        ottra::test::ScriptedServer server({Success(answer), Success(answer)});
        const Ref<backend::GameRequests> requests = StartStore(server.Address());
        bool isAnswered = false;
        requests->Subscribes({}, [&](const std::optional<backend::LoadedSubscribes>&) { isAnswered = true; });
        ASSERT_TRUE(RunUntil([&] { return isAnswered; }));
        // Only the held product counts: a list with another product alone gives false, just as an
        // empty list does.
        EXPECT_EQ(_manager->IsAnySubscriptionActive(), test.isActive) << test.listed.size();
        EXPECT_EQ(_profiles->Profile().Subscription().TransactionId(), "order 5");  // Kept for a renewal.
    }
}

TEST_F(SubscriptionManagerNimbraTest, WithoutASubscriptionTheBackendIsNotAskedAndWithoutAnAnswerItStays) {
    test::ScriptedServer server({Success(backend::LoadedSubscribes{})});
    // Nothing is held yet, so the second that passes would be enough for a needless request to
    // show up in the server's list.
    StartStore(server.Address());
    RunSeconds(1);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(_manager->IsAnySubscriptionActive());

    const test::LogCapture log;
    _data->SetSubscription("order 5", WEEK);
    // The connection is refused, so no list ever comes. A missing answer must not be taken for an
    // empty one, which would end a subscription that the player has paid for.
    StartStore(test::ScriptedServer::RefusingAddress());
    RunSeconds(3);
    EXPECT_TRUE(_manager->IsAnySubscriptionActive());
}

}  // namespace
}  // namespace ottra::iap::store
