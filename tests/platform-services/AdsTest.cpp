/*
 * Tests the ads manager against a fake mediation kit that records calls and leaves the events to
 * the test. A test starts the manager, requests an ad, raises the kit's events and lets game time
 * pass, then checks the outcome, the log, the sound and the recorded calls. Finished and refused
 * requests lock the next ones for a second, so tests wait longer than that between shows.
 */
#include "platform-services/ads/AppLovinAdsManager.h"

#include "engine/Scene.h"
#include "framework/BlockDialog.h"
#include "platform-services/ads/BaseAdsManager.h"
#include "sdk/ads/AdMediation.h"
#include "support/EngineTest.h"

namespace Kestrune {
namespace {

using namespace testing;
using sdk::AdKind;
using sdk::AdUnit;

/// Records requests and answers none: the test raises the events.
struct SilentMediation : sdk::AdMediation {
    void Start(const std::string&) override {}
    void SetVerbose(bool) override {}
    float ScreenDensity() const override { return 1; }
    bool IsReady(const AdUnit&) const override { return ready; }
    // Notes the time in whole seconds, so that the waits between retries can be compared exactly.
    void Load(const AdUnit& unit) override { loadTimes[unit.kind].push_back(std::lround(Time::Real())); }
    void Show(const AdUnit&) override { ++shows; }
    void CreateView(const AdUnit& unit, sdk::AdPlace) override { Note(unit, "create"); }
    void SetViewOption(const AdUnit& unit, const std::string& key, const std::string& value) override {
        Note(unit, key + "=" + value);
    }
    void SetViewWidth(const AdUnit& unit, float points) override {
        Note(unit, fmt::format("width={0}", points));
    }
    void SetViewVisible(const AdUnit& unit, bool visible) override { Note(unit, visible ? "show" : "hide"); }
    void MoveView(const AdUnit& unit, sdk::AdPlace place) override {
        Note(unit, place == sdk::AdPlace(sdk::AdEdge::BottomCenter) ? "bottom" : "elsewhere");
    }
    Vec2 ViewSize(const AdUnit&) const override { return {}; }
    void DestroyView(const AdUnit&) override {}

    // Keeps the calls in order for each kind, so a test can check the sequence.
    void Note(const AdUnit& unit, std::string call) { viewCalls[unit.kind].push_back(std::move(call)); }

    bool ready = true;
    int shows = 0;
    std::map<AdKind, std::vector<long>> loadTimes;
    std::map<AdKind, std::vector<std::string>> viewCalls;
};

struct AdsTest : support::EngineTest {
    AdsTest() {
        // Done before the manager is built, so that it works with the fake kit.
        sdk::Replace<sdk::AdMediation>(kit);
        Resources::Register(BlockDialog::PrefabPath, [] {
            return Prefab{"Overlay", [](GameObject& root) { root.Add<BlockDialog>(); }};
        });
        ads = AppLovinAdsManager::Builder{.BannerAdId = "b",
                                          .RectAdId = "",
                                          .InterstitialAdId = "i",
                                          .RewardedAdId = "r",
                                          .AudioManager = audio}
                  .Build();
    }

    void Start() {
        ads->Initialize(1, nullptr).Forget();
        // The kit does not answer by itself; this event is what completes the start.
        kit->started.Emit(true);
    }

    /// The outcome of a request that is over at once.
    AdOutcome Refusal(AdFormat format) { return ads->ShowFullScreenAd(format).Result(); }

    std::shared_ptr<SilentMediation> kit = std::make_shared<SilentMediation>();
    std::shared_ptr<NullAudioManager> audio = std::make_shared<NullAudioManager>();
    std::unique_ptr<IAdsManager> ads;
    // Taken from the kit, which therefore has to be declared first.
    sdk::AdEvents& interstitial = kit->Events(AdKind::Interstitial);
    sdk::AdEvents& video = kit->Events(AdKind::Rewarded);
    std::vector<bool> answers;
    IAdsManager::StartCallback noteAnswer = [this](bool started) { answers.push_back(started); };
};

TEST_F(AdsTest, TheStartReturnsAtOnceAndTellsTheFirstCallerOnce) {
    EXPECT_TRUE(ads->Initialize(1, noteAnswer).IsDone());
    ads->Initialize(5, noteAnswer).Forget();
    kit->started.Emit(true);
    // Outlasts both timeouts, 1 and 5 seconds. The second caller gets no answer, and the first is
    // not told again.
    RunSeconds(6);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdsTest, AStalledStartTimesOutAndStillStartsTheAdsLater) {
    ads->Initialize(1, noteAnswer).Forget();
    RunSeconds(1.1);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(kit->loadTimes, IsEmpty());
    // Comes after the timeout has already answered false. The ads start loading even so, and even
    // though the event carries false.
    kit->started.Emit(false);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(kit->loadTimes, ElementsAre(Key(AdKind::Interstitial), Key(AdKind::Rewarded)));
}

TEST_F(AdsTest, AShowMutesCoversAndLocksUntilASecondAfterItsEnd) {
    Start();
    audio->SetMusicEnabled(true);
    const Task<AdOutcome> show = AdsManagerExtension::ShowInterstitialAd(*ads);
    RunSeconds(60);
    EXPECT_FALSE(audio->IsMusicEnabled());
    EXPECT_TRUE(Scenes::Find("Overlay"));
    // During a show a request of another format is refused too, and leaves no tracking line.
    EXPECT_EQ(Refusal(AdFormat::Rewarded), (AdOutcome{AdResult::Capped, "Capped"}));
    EXPECT_FALSE(Logged("track_ad"));

    // Changed during the show, and lost: the end puts back the settings from before it, music on
    // and sound off.
    audio->SetSoundEnabled(true);
    interstitial.hidden.Emit();
    EXPECT_EQ(show.Result().result, AdResult::Completed);
    EXPECT_TRUE(audio->IsMusicEnabled() && !audio->IsSoundEnabled());
    RunSeconds(0.9);
    EXPECT_FALSE(Scenes::Find("Overlay"));
    EXPECT_EQ(Refusal(AdFormat::Interstitial).result, AdResult::Capped);
    EXPECT_THAT(log, ElementsAre(EndsWith("Show: result=Completed message="), "[conv_interstitial_completed]",
                                 "[track_ad] [ad_format=interstitial] [ad_result=completed] [message=]",
                                 "[track_ad] [ad_format=interstitial] [ad_result=capped] [message=Capped]"));
    // 1.1 seconds after the end the lock is over. The refusal at 0.9 seconds has not extended it.
    RunSeconds(0.2);
    ads->ShowFullScreenAd(AdFormat::Interstitial).Forget();
    EXPECT_EQ(kit->shows, 2);
}

TEST_F(AdsTest, RequestsThatCannotBeServedSayWhyAndStillCapTheNext) {
    // The first request gives the real reason, the second shows that this refusal has started the
    // lock, and the wait clears it for the next case.
    const auto expectRefusal = [&](AdFormat format, AdResult result) {
        EXPECT_EQ(Refusal(format), (AdOutcome{result, "No ads"}));
        EXPECT_EQ(Refusal(format).result, AdResult::Capped);
        RunSeconds(1.1);
    };
    expectRefusal(AdFormat::Rewarded, AdResult::NotInitialized);
    Start();
    // The builder was given no id for this format.
    expectRefusal(AdFormat::AppOpen, AdResult::NotConfigured);
    kit->ready = false;
    expectRefusal(AdFormat::Rewarded, AdResult::NotLoaded);
    EXPECT_EQ(kit->shows, 0);

    audio->SetMusicEnabled(true);
    // A banner is not a full-screen format. The exception leaves the music on, yet the request
    // still caps the one below.
    EXPECT_THROW(Refusal(AdFormat::Banner), std::out_of_range);
    EXPECT_TRUE(audio->IsMusicEnabled());
    // The overload that takes parameters is reached through the base class. A message given by the
    // caller replaces the manager's own, and further parameters follow it.
    dynamic_cast<Internal::BaseAdsManager&>(*ads)
        .ShowFullScreenAd(AdFormat::AppOpen, {{"message", "mine"}, {"n", 1}})
        .Forget();
    EXPECT_EQ(log.back(), "[track_ad] [ad_format=app_open] [ad_result=capped] [message=mine] [n=1]");
}

TEST_F(AdsTest, ARewardCountsUntilHalfASecondAfterTheVideoHasClosed) {
    Start();
    for (const auto& [lateness, result] :
         {std::pair(0.4, AdResult::Completed), {0.6, AdResult::Canceled}, {0.6, AdResult::Canceled}}) {
        const Task<AdOutcome> show = AdsManagerExtension::ShowRewardedAd(*ads);
        video.displayed.Emit();
        video.hidden.Emit();
        RunSeconds(lateness);
        video.rewarded.Emit();
        // Also outlasts the lock, so that the next round is not capped.
        RunSeconds(2);
        EXPECT_EQ(show.Result().result, result);
    }
}

TEST_F(AdsTest, ADisplayFailureEndsTheShowAndLoadsTheNextAd) {
    Start();
    video.loaded.Emit();
    const Task<AdOutcome> show = AdsManagerExtension::ShowRewardedAd(*ads);
    video.displayFailed.Emit("broken");
    // The failure has already decided the outcome, so this neither changes it nor loads a third
    // ad.
    video.hidden.Emit();
    RunSeconds(1);
    EXPECT_EQ(show.Result(), (AdOutcome{AdResult::Failed, "broken"}));
    EXPECT_THAT(kit->loadTimes[AdKind::Rewarded], SizeIs(2));
}

TEST_F(AdsTest, FailedLoadsAreRetriedByOneLoopWithAGrowingWait) {
    ads->AddObserver({[&](AdFormat, bool loaded) { answers.push_back(loaded); }});
    Start();
    kit->ready = false;
    const std::vector<long>& tries = kit->loadTimes[AdKind::Rewarded];
    for (std::size_t failures = 1; failures <= 7; ++failures) {
        video.loadFailed.Emit("No fill");
        // A request during the wait is refused without starting a load of its own. The waits are
        // longer than the lock, so the reason is not Capped.
        EXPECT_EQ(Refusal(AdFormat::Rewarded).result, AdResult::NotLoaded);
        // The limit lies above the longest wait of 64 seconds.
        ASSERT_TRUE(RunUntil([&] { return tries.size() > failures; }, 70));
    }
    video.loaded.Emit();
    video.loaded.Emit();

    // The waits double from 2 seconds and stop growing at 64: 2, 4, 8, 16, 32, 64, 64.
    EXPECT_THAT(tries, ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));
    // Observers hear of each failure, but the second of two loaded events in a row is not passed
    // on.
    EXPECT_THAT(answers, ElementsAre(false, false, false, false, false, false, false, true));
}

TEST_F(AdsTest, TheBannerCountsRequestsAndIsPlacedOnceLoaded) {
    // The count goes to -1, 0, 1, 2 and 1, and the banner is wanted while it is above zero. The
    // early hide counts as well, which is why one more hide after the start brings it to 0.
    for (const bool visible : {false, true, true, true, false})
        ads->SetBannerAdVisible(visible);
    EXPECT_TRUE(ads->IsBannerAdVisible());
    EXPECT_THAT(kit->viewCalls, IsEmpty());

    Start();
    kit->Events(AdKind::Banner).loaded.Emit();
    kit->Events(AdKind::Banner).paid.Emit({"net", 0.5, "b"});
    ads->SetBannerAdVisible(false);

    EXPECT_THAT(kit->viewCalls[AdKind::Banner],
                ElementsAre("create", "adaptive_banner=false", "width=320", "show", "bottom", "hide"));
    // The rectangle is created along with the banner but starts hidden, as nobody has asked for
    // it.
    EXPECT_THAT(kit->viewCalls[AdKind::Rect], ElementsAre("create", "hide"));
    EXPECT_TRUE(Logged("[network=net] revenue=0.5 format=Banner"));
}

} // namespace
} // namespace Kestrune
