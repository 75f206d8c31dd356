/*
 * Drives the session object through launches and focus changes and checks its launch count, its
 * two clocks and the device's distinct id. Launch builds a new session, then initialises it and
 * subscribes to its focus signals, which append to one shared list. Time moves only where a test
 * advances the virtual clock.
 */
#include <gmock/gmock.h>

#include "analytics/misc/DistinctID.h"
#include "analytics/misc/Session.h"
#include "core/CheatsDefine.h"
#include "crypto/Digest.h"
#include "support/ServicesTest.h"

namespace ottra::analytics::misc {
namespace {

using testing::ElementsAre;

class SessionTest : public test::ServicesTest, public Lifetime {
protected:
    /// One launch: a session object wakes and is started.
    Ref<Session> Launch() {
        Restart();
        Build("<object><Session/></object>");
        Session::Inst()->Init(RealTimeSystemSimple::Inst());
        Session::Inst()->OnFocusSessionStart().Subscribe(this, [this] { _heard.emplace_back("start"); });
        Session::Inst()->OnFocusSessionEnd().Subscribe(this, [this] { _heard.emplace_back("end"); });
        return Session::Inst();
    }

    std::vector<std::string> _heard;
};

TEST_F(SessionTest, EachLaunchCountsOnceHoweverOftenTheFocusComesAndGoes) {
    for (int launch = 1; launch <= 3; ++launch) {
        const Ref<Session> session = Launch();
        Send(platform::FocusChanged{false});
        Send(platform::FocusChanged{true});
        EXPECT_EQ(session->SessionCount(), launch);
    }
    // The list is not cleared between launches, so it holds one end and one start for each of the
    // three. A subscription surviving from an earlier launch would add further entries.
    EXPECT_THAT(_heard, ElementsAre("end", "start", "end", "start", "end", "start"));
}

TEST_F(SessionTest, TheFocusSessionCountsFromTheLastGainAndPlayTimeLeavesOutTheTimeAway) {
    const Ref<Session> session = Launch();
    _platform.virtualClock->Advance(30);
    Send(platform::FocusChanged{false});
    _platform.virtualClock->Advance(600);
    Send(platform::FocusChanged{true});
    _platform.virtualClock->Advance(90);
    // Only the 90 seconds since the focus came back count here, while the time in game is 30 + 90
    // = 120, without the 600 away.
    EXPECT_EQ(session->FocusSessionTime(), 90);
    EXPECT_EQ(session->TimeInGame(), 120);
}

TEST_F(SessionTest, TheDistinctIdIsTheSaltedDigestOfTheDeviceAndIsKept) {
    const std::string expected =
        ToHex(Md5(AsBytes(platform::Current().device.uniqueId + CheatsDefine::DISTINCT_ID_PRIVATE_KEY())));
    EXPECT_EQ(DistinctID::Inst().ID(), expected);
    EXPECT_EQ(platform::Current().settings.GetString(DistinctID::DISTINCT_ID), expected);
    EXPECT_EQ(expected.size(), 32u);
}

}  // namespace
}  // namespace ottra::analytics::misc
