/*
 * Runs the free and the paid wheel windows with a wheel manager whose draws are set by the test,
 * so the final angle, the texts and the prizes are known beforehand. The fixture binds that
 * manager and a test store in place of the bound ones, and the windows' callbacks write what they
 * receive into `_answers`. The spin's geometry and the lights are checked apart from any window,
 * through static functions. Window tests let time run past the end of a spin, or stop within it to
 * see what an early close hands over.
 */
#include <gmock/gmock.h>

#include "support/SubscriptionStore.h"
#include "windows/PopupTest.h"
#include "windows/wheel/WheelWindows.h"

namespace ottra::windows::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Eight sectors of one prize each; every draw lands on the sector that the test names.
class FixedWheels final : public IWheelManager {
public:
    FixedWheels() {
        for (int i = 0; i < 8; ++i) {
            // Sector i pays 100 * (i + 1) coins, so an amount tells which sector was drawn: 400 is
            // sector 3.
            prizes.push_back({{eWheelReward::COINS, 100 * (i + 1)}});
        }
    }

    bool IsWheelExistAndNotTaken(int /*wheelId*/) const override { return true; }
    int GetClosestNotTakenWheel(int /*levelId*/) const override { return 0; }
    std::vector<WheelSectorReward> GetAllRewards(int wheelId, eWheelType /*type*/) const override {
        std::vector<WheelSectorReward> records;
        for (int i = 0; i < 8; ++i) {
            records.emplace_back(wheelId, prizes[i], i);
        }
        return records;
    }
    std::optional<WheelSectorReward> GenerateRandomReward(int wheelId, eWheelType type) override {
        // Keeps the kind of each draw in order, so that a test can tell which weights the window
        // asked for.
        types.push_back(type);
        return WheelSectorReward(wheelId, prizes[sector], sector);
    }
    const dOnWheelAward& OnWheelReward() const override { return onAward; }

    std::vector<std::vector<conf::WheelPrize>> prizes;
    std::vector<eWheelType> types;
    int sector = 3;
    dOnWheelAward onAward;
};

using ottra::test::SubscriptionStore;

class WheelWindowsTest : public PopupTest {
protected:
    WheelWindowsTest() {
        // The base fixture is already constructed here, so its bindings are removed before these
        // take their place. The members exist by now too, so their addresses can be bound.
        DI::UnBind<IWheelManager>();
        DI::UnBind<iap::IPurchaseManager>();
        DI::Bind<IWheelManager>(Ref<IWheelManager>(&_wheels));
        DI::Bind<iap::IPurchaseManager>(Ref<iap::IPurchaseManager>(&_store));
    }

    /// Writes down the sectors of the answered records, or "none".
    auto NoteRewards() {
        return [this](std::vector<WheelReward> rewards) {
            std::string text;
            for (const WheelReward& reward : rewards) {
                // Takes the first prize of each record, which is enough as the sectors here hold
                // one each. The blank after every number stays, hence "400 " in the expectations.
                text += std::to_string(*reward.Rewards().front().count) + " ";
            }
            _answers.push_back(text.empty() ? "none" : text);
        };
    }

    auto NotePaid() {
        return [this](Ref<IPurchaseWheelWindow> window, PurchaseWheelWindow::eResult result,
                      std::vector<WheelReward> rewards) {
            // Keeps the window from the latest answer so that a test can start the spin itself, as
            // the caller of the paid wheel has to.
            _paid = window;
            _answers.push_back(ToString(result) + " " + std::to_string(rewards.size()));
        };
    }

    float BaseAngle() const { return FindOnTop("Wheel/Base")->GetTransform().LocalRotation(); }

    FixedWheels _wheels;
    SubscriptionStore _store;
    Ref<IPurchaseWheelWindow> _paid;
};

TEST(WheelSpinGeometry, EndsWithTheDrawnSectorUnderThePointer) {
    struct Case {
        int sector;
        float angle;
    };
    // A step is one sector of 45 degrees, and the wheel makes 47 steps less the sector's number:
    // sector 3 takes 44 steps, or -1980 degrees, and sector 7 takes 40, or -1800.
    for (const Case c : {Case{0, -2115}, Case{3, -1980}, Case{7, -1800}}) {
        const auto target = static_cast<float>(WheelSpin::Target(c.sector));
        EXPECT_FLOAT_EQ(WheelSpin::Angle(WheelSpin::Steps(target, WheelSpin::TIME)), c.angle) << c.sector;
        // The spin slows down along a quarter of a sine wave: at half the time it has done
        // sin(45°), about 0.71 of its steps, so some 31 of 44.
        EXPECT_FLOAT_EQ(WheelSpin::Steps(target, WheelSpin::TIME / 2), target * std::sin(3.14159265f / 4)) << c.sector;
    }
}

TEST(WheelSpinGeometry, TheLightsRunBackwardsThroughTheSectors) {
    EXPECT_EQ(WheelSpin::LitSector(0), 8);  // Nothing lit at rest.
    std::vector<int> lit;
    // The first step lights sector 7, the eighth lights sector 0, and the ninth begins again at 7.
    for (const float steps : {0.5f, 1.5f, 2.5f, 7.5f, 8.5f, 9.5f}) {
        lit.push_back(WheelSpin::LitSector(steps));
    }
    EXPECT_THAT(lit, ElementsAre(7, 6, 5, 0, 7, 6));
}

TEST(WheelLightingPairs, ASectorLightsItsMiddlePairAndOneOnEachSide) {
    std::vector<int> pairs;
    for (int pair = 0; pair < 16; ++pair) {
        // Sixteen pairs over eight sectors make two pairs a sector. Sector 0 has its middle at
        // pair 0, and its left neighbour wraps round to 15.
        if (WheelLighting::IsPairOfSector(pair, 16, 0)) {
            pairs.push_back(pair);
        }
    }
    EXPECT_THAT(pairs, ElementsAre(0, 1, 15));
    // 8 is the number that `LitSector` gives for no sector, so it must not light a pair.
    EXPECT_FALSE(WheelLighting::IsPairOfSector(7, 16, 8));
}

TEST_F(WheelWindowsTest, TheFreeWheelStopsOnTheDrawAndHandsThePrizeOverOnce) {
    WheelWindow::Create(108, true, NoteRewards());
    Settle();
    EXPECT_EQ(TextOnTop("Sector2/Prize/Slot1/Count"), "300");
    TapOnTop("Spin");
    // Longer than the whole spin, so the wheel stands still when its angle is read.
    RunSeconds(8);
    EXPECT_FLOAT_EQ(BaseAngle(), -45 * 44);
    EXPECT_EQ(TextOnTop("Description"), "400 coins for your purse.");
    TapOnTop("Ok");
    TapOnTop("Ok");  // During the slide-out.
    RunFrames();
    PressKey("Escape");
    Settle();
    // Two taps and the back key all ask to leave, yet the callback has run just once.
    EXPECT_THAT(_answers, ElementsAre("400 "));
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(WheelWindowsTest, BeforeTheSpinTheBackKeyDoesNotLeaveTheFreeWheel) {
    WheelWindow::Create(108, false, NoteRewards());
    Settle();
    PressKey("Escape");
    Settle();
    EXPECT_THAT(OpenPopups(), ElementsAre("WheelWindow"));
    EXPECT_THAT(_answers, IsEmpty());
}

TEST_F(WheelWindowsTest, ASubscriberSpinsAgainOnTheSubscribersWeights) {
    _store.isSubscribed = true;
    WheelWindow::Create(108, false, NoteRewards());
    Settle();
    TapOnTop("Spin");
    RunSeconds(8);
    TapOnTop("Ok");
    RunSeconds(2);
    // After the first prize a subscriber gets the extra spin in place of "Ok", and nothing has
    // been answered yet.
    EXPECT_FALSE(FindOnTop("Ok")->IsActiveSelf());
    // Set before the second draw, so that the two prizes differ: 400 from sector 3, then 700 from
    // sector 6.
    _wheels.sector = 6;
    TapOnTop("ExtraSpin");
    RunSeconds(8);
    TapOnTop("Ok");
    Settle();
    EXPECT_THAT(_wheels.types, ElementsAre(eWheelType::DEFAULT, eWheelType::SUBSCRIPTION));
    // Both prizes arrive in a single answer when the window closes.
    EXPECT_THAT(_answers, ElementsAre("400 700 "));
}

TEST_F(WheelWindowsTest, ThePaidWheelAsksForTheSpinAndKeepsWhatItDrewWhenClosed) {
    PurchaseWheelWindow::Create(108, true, NotePaid());
    RunSeconds(5);
    // The window reports its opening at once, with no prizes, and waits for its caller.
    EXPECT_THAT(_answers, ElementsAre("OPEN 0"));
    TapOnTop("Spin");
    EXPECT_THAT(_answers, ElementsAre("OPEN 0", "SPIN 0"));
    ASSERT_TRUE(_paid);
    // The tap only sends "SPIN"; the wheel turns when the caller tells it to through the window it
    // was given.
    _paid->Spin();
    RunSeconds(2);
    TapOnTop("Close");  // In mid-spin: the drawn prize still goes to the caller.
    Settle();
    EXPECT_THAT(_answers, ElementsAre("OPEN 0", "SPIN 0", "CLOSE 1"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(WheelWindowsTest, ThePaidWheelClosedBeforeAnySpinHandsNothingOver) {
    PurchaseWheelWindow::Create(108, false, NotePaid());
    Settle();
    PressKey("Escape");
    Settle();
    // The back key does close the paid wheel, and with nothing drawn the list of prizes is empty.
    EXPECT_THAT(_answers, ElementsAre("OPEN 0", "CLOSE 0"));
}

TEST_F(WheelWindowsTest, APaidSectorOfTwoPrizesNamesBothCounts) {
    const std::vector<conf::WheelPrize> prizes = {{eWheelReward::COINS, 3}, {eWheelReward::UNDO, 500}};
    EXPECT_EQ(WheelPopup::PaidDescription(WheelReward(1, prizes)), "3 coins and 500 free undos.");
}

}  // namespace
}  // namespace ottra::windows::test
