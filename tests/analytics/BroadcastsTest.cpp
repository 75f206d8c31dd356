/*
 * Checks how analytics events become JSON and how HTTPBroadcast posts them. Both parts use the
 * event from Purchase: the first compares its serialized text, the second sends it to a scripted
 * local server and compares the body received.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "analytics/Components.h"
#include "analytics/broadcast/OtherBroadcasts.h"
#include "analytics/events/Catalogue.h"
#include "analytics/events/ParamJson.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/ScriptedServer.h"

namespace ottra::analytics {
namespace {

using events::Param;

// Sets three fields and leaves the other texts unset; the serialized form still has their keys,
// with empty strings.
events::EventAfPurchase Purchase() {
    events::EventAfPurchase purchase;
    purchase.af_revenue = *Decimal::Parse("4.99");
    purchase.af_revenue_usd = *Decimal::Parse("5.49");
    purchase.af_content_id = "coins_1";
    return purchase;
}

TEST(ParamJson, APriceIsANumberAndADateStaysText) {
    EXPECT_EQ(events::ParamJson::ToJsonValue(Param("price", *Decimal::Parse("4.99"))), 4.99);
    EXPECT_EQ(events::ParamJson::ToJsonValue(Param("when", DateTime::FromDate(2024, 3, 9))), "2024-03-09T00:00:00");
    EXPECT_EQ(events::ParamJson::ToJsonValue(Param("paid", false)), false);
    // Compared as text, so the order of the keys is checked too.
    EXPECT_EQ(WriteJson(events::EvenetJson::SerializeToJson(Purchase())),
              R"({"af_revenue":4.99,"af_revenue_usd":5.49,"af_content_id":"coins_1","af_content":"",)"
              R"("af_currency":"","af_order_id":""})");
}

class HTTPBroadcastTest : public test::EngineTest {
protected:
    HTTPBroadcastTest() : EngineTest(RegisterComponents) {}
};

TEST_F(HTTPBroadcastTest, AnEventIsPostedOnceAsAnArrayOfOneObjectAndNotWithoutAnAddress) {
    // The only scripted reply is an error, so a broadcast that tried again would show up as a
    // second request.
    const test::ScriptedServer server({test::ScriptedServer::Reply{.status = 500}});
    const Ref<HTTPBroadcast> broadcast = Build("<object><HTTPBroadcast/></object>").GetComponent<HTTPBroadcast>();
    const auto event = std::make_shared<const events::EventAfPurchase>(Purchase());
    {
        const test::LogCapture log;
        // Sent before Init, this event gives a warning. The later count of one request also proves
        // that it was not kept and posted afterwards.
        broadcast->Send(event);
        EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("HTTPBroadcast Not init")));
    }
    broadcast->Init(server.Address() + "/events");
    broadcast->Send(event);
    ASSERT_TRUE(RunUntil([&] { return !server.Requests().empty(); }));
    // Waits beyond the timeout so that a repeated request would have time to arrive before the
    // count.
    RunSeconds(HTTPBroadcast::TIMEOUT + 1);
    ASSERT_EQ(server.Requests().size(), 1u) << "an error is not sent again";
    const test::ScriptedServer::Request request = server.Requests().front();
    EXPECT_EQ(request.target, "/events");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(Json::parse(request.body), Json::array({events::EvenetJson::SerializeToJson(Purchase())}));
}

}  // namespace
}  // namespace ottra::analytics
