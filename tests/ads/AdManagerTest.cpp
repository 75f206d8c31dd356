/*
 * Checks when the ad manager lets an ad show, what its listeners hear at the end and what it
 * reports to analytics. The fixture loads a small scene, binds the services through DI, and starts
 * one AdManager whose completion events are written to _heard as lines. Tests change the profile
 * through Edit, move time on with RunSeconds so that ads can load, and close the AdPlaceholder
 * object by hand. Bind can run again within a test to stand for a new run of the game with the
 * same manager.
 */
#include <gmock/gmock.h>

#include "ads/AdManager.h"
#include "ads/AdPlaceholder.h"
#include "analytics/IAnalyticsAdCatcher.h"
#include "app/Components.h"
#include "core/RealTimeSystem.h"
#include "profile/managers/GameProgressManager.h"
#include "profile/managers/OfferManager.h"
#include "shop/store/PurchaseManagerStore.h"
#include "shop/store/StoreSubscriptionManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestConf.h"
#include "ui/sound/SoundManager.h"

namespace ottra::ad {
namespace {

using testing::ElementsAre;

// Bind fetches the clock and the store of the Services object through Inst().
constexpr const char* SCENE = R"(
    <scene>
      <object name="UiServices" from="kit/UiServices"/>
      <object name="Services"><RealTimeSystemSimple/><PurchaseManagerStore/></object>
    </scene>)";

/// Every rule lets ads through, and an interstitial comes at every third level start.
const test::Tables TABLES = {
    {"ad_global",
     "key:string:unique|value:int \n is_active|1 \n from_level|1 \n start_level_frequency|3 \n"
     "reward_video_from_level|1 \n minutes_between_reward_videos|60 \n available_reward_videos|3 \n"
     "reward_video_coins|400"},
};

/// The process's ad manager over the real profile, configuration and desktop ads.
class AdManagerTest : public test::EngineTest, public Lifetime {
protected:
    // The order matters: the scene supplies the services, Bind registers them, and then the
    // manager starts. The final second gives the first ads time to load, so a test can show one at
    // once.
    AdManagerTest() : EngineTest(app::RegisterComponents) {
        ProvideScene("Ads", SCENE);
        LoadScene("Ads");
        Bind(test::MakeConf(TABLES));
        // Without this mark interstitials are refused, as the restart test shows.
        Edit().Offer().SetIsSpecialOfferWorked(true);
        _ads = AdManager::Inst();
        _ads->Init();
        _ads->OnInsterstitialComplete().Subscribe(this, [this](bool isShown) { Heard("interstitial", isShown); });
        _ads->OnRewardedVideoComplete().Subscribe(this, [this](bool isShown) { Heard("video", isShown); });
        RunSeconds(1);
    }
    ~AdManagerTest() override {
        // The manager is destroyed, and frames are run for it, while its services are still bound.
        if (_ads) {
            _ads->Object().Destroy();
            RunFrames();
        }
        DI::UnBindAll();
    }

    /// The services of one run of the game.
    void Bind(std::shared_ptr<conf::Conf> conf) {
        // Clears what an earlier call bound, so the restart test gets a new set of services.
        DI::UnBindAll();
        _profiles = std::make_shared<profile::ProfileManager>(conf);
        _profiles->Load();
        DI::Bind<conf::IConf>(conf);
        DI::Bind<profile::IProfile>(_profiles->LocalProfile());
        DI::Bind<IRealTimeSystem>(RealTimeSystemSimple::Inst());
        DI::Bind(_profiles);
        DI::Bind<profile::IGameProgressManager>(std::make_shared<profile::GameProgressManager>());
        DI::Bind(std::make_shared<profile::OfferManager>());
        const auto store = iap::store::PurchaseManagerStore::Inst();
        DI::Bind<iap::IPurchaseManager>(Ref<iap::IPurchaseManager>(store.Get()));
        // Subscriptions are read from the profile's data, which is why the subscriber test can
        // switch one on through Edit.
        store->Init(std::make_shared<iap::store::SubscriptionManagerStore>(
                        std::make_shared<profile::SubscriptionDataManager>()),
                    nullptr, {});
    }

    // Used as a temporary, the transaction ends with its statement; a named one lasts to the end
    // of its block and can group several changes.
    profile::IProfileTransaction Edit() { return _profiles->CreateSaveTransaction(false); }
    void Heard(const char* what, bool isShown) { _heard.push_back(fmt::format("{} {}", what, isShown)); }
    // Finds the ad on screen by its object name and gives null while there is none.
    static Ref<AdPlaceholder> Placeholder() {
        const auto object = SceneObject::Find("AdPlaceholder");
        return object ? object->GetComponent<AdPlaceholder>() : nullptr;
    }

    std::shared_ptr<profile::ProfileManager> _profiles;
    Ref<AdManager> _ads;
    std::vector<std::string> _heard;
};

TEST_F(AdManagerTest, AnInterstitialComesAtEveryThirdLevelStartAndTheNextLoadsAfterIt) {
    std::vector<bool> allowed;
    // The question comes before each count, so it is asked at 0 to 6 starts, and 0, 3 and 6 are
    // let through.
    for (int start = 0; start < 7; ++start) {
        allowed.push_back(_ads->IsCanShowInterstitial());
        _ads->IncLevelStart();
    }
    EXPECT_THAT(allowed, ElementsAre(true, false, false, true, false, false, true));

    // The count is now 7, which is no multiple of three, yet the ad shows: the frequency is
    // applied by IsCanShowInterstitial and not by this call.
    EXPECT_TRUE(_ads->TryToShowInterstitial("start_level"));
    RunFrames(2);
    ASSERT_TRUE(Placeholder());
    Placeholder()->OnCloseClick();
    EXPECT_THAT(_heard, ElementsAre("interstitial true"));
    // Two more starts make 9, a permitted count, so loading alone can hold the next ad back. Once
    // a second has passed, the same count is let through.
    _ads->IncLevelStart();
    _ads->IncLevelStart();
    EXPECT_FALSE(_ads->IsCanShowInterstitial());  // The next one is still loading.
    RunSeconds(1);
    EXPECT_TRUE(_ads->IsCanShowInterstitial());
}

// The two cases differ: a payer is refused rewarded videos as well, while a subscriber may still
// watch them.
TEST_F(AdManagerTest, APayerOrASubscriberSeesNoInterstitial) {
    Edit().SetIsPayer(true);
    EXPECT_FALSE(_ads->IsCanShowInterstitial());
    EXPECT_FALSE(_ads->IsCanShowRewardedVideo());
    // Taken back so that the subscription alone decides the next answers.
    Edit().SetIsPayer(false);
    {
        // The block ends the transaction before the checks, with both changes made in it.
        const auto transaction = Edit();
        transaction.Subscription().SetTransactionId("T");
        transaction.Subscription().SetIsActive(true);
    }
    EXPECT_FALSE(_ads->IsCanShowInterstitial());
    EXPECT_TRUE(_ads->IsCanShowRewardedVideo());
}

TEST_F(AdManagerTest, AVideoEndsAsShownWhetherClosedEarlyOrNotAndEachShowsOnce) {
    EXPECT_TRUE(_ads->TryToShowRewardedVideo("free_coins"));
    RunFrames(2);
    // Closed before its time is up, and listeners still hear true. The reports to analytics do
    // tell the two endings apart, as the last test shows.
    Placeholder()->OnCloseClick();
    EXPECT_THAT(_heard, ElementsAre("video true"));

    RunSeconds(1);
    EXPECT_TRUE(_ads->TryToShowRewardedVideo("free_coins"));
    // A second request while a video is on screen is refused, and the refusal itself is heard as
    // "video false".
    EXPECT_FALSE(_ads->TryToShowRewardedVideo("free_coins"));
    EXPECT_THAT(_heard, ElementsAre("video true", "video false"));
    // Runs past the video's full length, so this close comes after the reward is due.
    RunSeconds(AdPlaceholder::SECONDS + 1);
    Placeholder()->OnCloseClick();
    EXPECT_THAT(_heard, ElementsAre("video true", "video false", "video true"));
}

TEST_F(AdManagerTest, WithoutFillNothingShowsAndLoadsAreRetriedWithBackOff) {
    // Set after the fixture has loaded its ads, so the interstitial already in hand still shows
    // and only later loads fail.
    _platform.deployment.Set("ad_fill", "false");
    EXPECT_TRUE(_ads->TryToShowInterstitial("start_level"));
    RunFrames(2);
    Placeholder()->OnCloseClick();
    const test::LogCapture log;
    // Each load takes half a second and the pauses are 2 and 4 seconds. After the close, failures
    // fall at 0.5, 3 and 7.5 seconds, and the wait ends at 8.5, before a fourth.
    RunSeconds(0.5f + 2 + 0.5f + 4 + 0.5f + 1);
    EXPECT_FALSE(_ads->TryToShowInterstitial("start_level"));
    EXPECT_THAT(_heard, ElementsAre("interstitial true", "interstitial false"));
    int failures = 0;
    for (const auto& line : log.All()) {
        failures += line.find("Interstitial failed to load") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(failures, 3);
}

// The manager is kept while the services under it are replaced, so its answers show that it reads
// the current bindings.
TEST_F(AdManagerTest, AfterARestartTheRulesReadTheNewProfileAndAZeroFrequencyAllowsNone) {
    const test::LogCapture log;
    Bind(test::MakeConf({{"ad_global",
                          "key:string:unique|value:int \n is_active|1 \n from_level|1 \n start_level_frequency|0 \n"
                          "reward_video_from_level|1 \n minutes_between_reward_videos|60 \n"
                          "available_reward_videos|3 \n reward_video_coins|400"}}));
    EXPECT_FALSE(_ads->IsCanShowInterstitial());  // This profile's special offer has not run yet.
    // With the offer out of the way, the zero frequency is what refuses the interstitial, and the
    // warning confirms it.
    Edit().Offer().SetIsSpecialOfferWorked(true);
    EXPECT_FALSE(_ads->IsCanShowInterstitial());
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("frequency 0 is below 1")));
    // A second Init on the same manager must leave rewarded videos available.
    _ads->Init();
    EXPECT_TRUE(_ads->IsCanShowRewardedVideo());
}

/// Notes each report of the ads as a line.
class AdReports final : public analytics::IAnalyticsAdCatcher, public Lifetime {
public:
    // The two "shown" reports name no placement, so their lines carry none.
    void SendInterstitial() override { lines.emplace_back("interstitial shown"); }
    void SendRewardVideo() override { lines.emplace_back("video shown"); }
    void SendInterstitialPlayStarted(const std::string& placement) override {
        lines.push_back("interstitial start " + placement);
    }
    void SendInterstitialPlayComplete(const std::string& placement, const std::string& result) override {
        lines.push_back("interstitial end " + placement + " " + result);
    }
    void SendRewardedVideoPlayStarted(const std::string& placement) override {
        lines.push_back("video start " + placement);
    }
    void SendRewardedVideoPlayComplete(const std::string& placement, const std::string& result) override {
        lines.push_back("video end " + placement + " " + result);
    }

    // Kept in order of arrival, so the test checks the sequence as well as the content.
    std::vector<std::string> lines;
};

TEST_F(AdManagerTest, EachAdReportsItsStartAndHowItEnded) {
    AdReports reports;
    // Bound after the manager's Init, so the reports depend on the catcher being looked up later
    // than that.
    DI::Bind<analytics::IAnalyticsAdCatcher>(Ref<analytics::IAnalyticsAdCatcher>(&reports));
    ASSERT_TRUE(_ads->TryToShowInterstitial("start_level"));
    RunFrames(2);
    Placeholder()->OnCloseClick();

    ASSERT_TRUE(_ads->TryToShowRewardedVideo("free_coins"));
    RunFrames(2);
    Placeholder()->OnCloseClick();                             // Before the reward.
    EXPECT_FALSE(_ads->TryToShowRewardedVideo("free_coins"));  // The next is still loading.
    RunSeconds(1);
    ASSERT_TRUE(_ads->TryToShowRewardedVideo("free_coins"));
    RunSeconds(AdPlaceholder::SECONDS + 1);
    Placeholder()->OnCloseClick();

    // An ad that runs gives a start, a "shown" and an end. The refused video gives only an end
    // with "fail". Closing early counts as "watched" for the interstitial but as "cancel" for the
    // video.
    EXPECT_THAT(reports.lines, ElementsAre("interstitial start start_level", "interstitial shown",
                                           "interstitial end start_level watched", "video start free_coins",
                                           "video shown", "video end free_coins cancel", "video end free_coins fail",
                                           "video start free_coins", "video shown", "video end free_coins watched"));
}

}  // namespace
}  // namespace ottra::ad
