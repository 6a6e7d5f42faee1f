/*
 * Checks what a launch does to the player's profile and how services are brought up. The profile
 * tests play the real start, sometimes twice over the same save, and read the services afterwards.
 * The last test uses hand-controlled services to stop the start-up chain between two steps.
 */
#include "Game/Installers/InstallerHelper.h"
#include "Game/Manager/Wallet/IPurchaseManager.h"
#include "Game/ServicesTest.h"
#include "content/Content.h"
#include "engine/scene/Scenes.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using StartUpTest = ServicesTest;

TimeSpan OfferTimeLeft() {
    return Resolve<IPurchaseManager>().GetOfferTimeRemaining(IapIds::OfferPack1);
}

TEST_F(StartUpTest, TheFirstStartWelcomesThePlayerAndTheSecondOnlyCounts) {
    const std::int64_t epoch = TimeHelper::ConvertDateTimeToEpochSeconds(options.epoch);
    Start();
    Play("until SceneGame");
    EXPECT_EQ(Profile().session, 1);
    EXPECT_TRUE(Profile().removeAds);
    EXPECT_GT(OfferTimeLeft(), 71h);
    const std::int64_t firstLogin = Profile().firstLoginEpoch;
    EXPECT_NEAR(firstLogin, epoch, 30);

    // Saving false first proves that the second start sets the flag again, rather than reading
    // back the value of the first.
    Profile().removeAds = false;
    Resolve<IDatabaseManager>().Save();
    // A day passes, so the offer must have lost 24 h. One renewed by the second start would again
    // show more than 71 h.
    Play("clock 86400");
    RestartToMenu();
    EXPECT_EQ(Profile().session, 2);
    EXPECT_EQ(Profile().firstLoginEpoch, firstLogin);
    EXPECT_TRUE(Profile().removeAds);
    // The second start must not add the classic skin a second time.
    EXPECT_THAT(Profile().skin, testing::ElementsAre(MinerTag::Classic));
    EXPECT_LT(OfferTimeLeft(), 48h);
}

TEST_F(StartUpTest, LoadingTheLaunchSceneAgainRepeatsNoStep) {
    StartToMenu();
    const PersistentGameData* before = &Profile();
    const int session = before->session;

    Scenes::Load(content::FirstScene).Forget();
    // The menu is already open when the load begins, so waiting for SceneMenu alone would succeed
    // at once. Waiting for it to go first makes sure the launch scene really ran.
    Play("until-gone SceneMenu\nuntil SceneMenu");
    // The same address shows that the profile object was not built anew.
    EXPECT_EQ(&Profile(), before);
    EXPECT_EQ(Profile().session, session);
}

// A service whose start ends when the test says so. The number makes each instance a type of its
// own with its own service name, so that the three can be registered and resolved side by side.
template <int Number>
struct Step final : IService {
    static constexpr ServiceAttribute Service{std::array{"First", "Second", "Third"}[Number]};

    Task<bool> Initialize() override {
        started = true;
        return outcome.GetTask();
    }

    bool started = false;
    Completion<bool> outcome;
};

using InitServicesTest = support::EngineTest;

TEST_F(InitServicesTest, AllAreRegisteredThenStartedInTurnUntilOneThrows) {
    const Task<> all = InstallerHelper::InitServices(std::make_shared<Step<0>>(), std::make_shared<Step<1>>(),
                                                     std::make_shared<Step<2>>());
    // Resolving the second step while the first is still pending shows that registration is
    // finished before any start is awaited.
    EXPECT_TRUE(Resolve<Step<0>>().started);
    EXPECT_FALSE(Resolve<Step<1>>().started);

    // A result of false does not stop the chain; an exception, as below, does, and it comes out of
    // the combined task.
    Resolve<Step<0>>().outcome.Complete(false);
    EXPECT_TRUE(Resolve<Step<1>>().started);

    Resolve<Step<1>>().outcome.Fail(std::make_exception_ptr(std::runtime_error("failed")));
    EXPECT_THROW(all.Result(), std::runtime_error);
    EXPECT_FALSE(Resolve<Step<2>>().started);
}

} // namespace
} // namespace Game
