/*
 * Runs driver scripts against a small scene called Bench and checks what they tap, wait for, print
 * and refuse. Each button that works appends its own mark to one label, so the label's text
 * records which taps landed and in what order. The fixture registers Bench before the engine boots
 * into it; the last test plays real levels from a saved game instead.
 */
#include "Game/Manager/DefaultGeneralEvents.h"
#include "Game/Manager/Saves/DataManagers.h"
#include "Game/Manager/Saves/DefaultDatabaseManager.h"
#include "engine/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/ServiceLocator.h"
#include "support/game/GameTest.h"

namespace tools {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

GameObject& AddButton(GameObject& parent, std::string name, Vec2 offset, Action onClick) {
    GameObject& button = parent.AddChild(std::move(name));
    RectTransform::Of(button).Place(Anchor::Center, offset, {100, 100});
    button.Add<Button>().onClick.Connect(std::move(onClick));
    return button;
}

/// Every button adds to the label "status". "btnCover" covers the screen for three seconds.
void BuildBench(GameObject& root) {
    GameObject& canvas = root.AddChild("canvas");
    Canvas& owner = canvas.Add<Canvas>();
    Label& status = canvas.AddChild("status").Add<Label>("<color=red>so far</color>:");
    // The returned action holds its text by value, because the argument is gone by the time of the
    // tap, but the label by reference.
    const auto note = [&status](std::string text) {
        return [&status, text] { status.SetText(status.Text() + text); };
    };
    AddButton(canvas, "btnAdd", {-200, 400}, note("+"));
    AddButton(canvas, "btnThrow", {200, 400}, [] { throw std::runtime_error("broken button"); });
    AddButton(canvas, "btnHidden", {0, -400}, note("h"));
    // Lies exactly on btnHidden, which makes btnHidden a target that is active yet cannot be
    // tapped.
    AddButton(canvas, "btnLid", {0, -400}, note("l"));

    GameObject& list = canvas.AddChild("list");
    RectTransform::Of(list).Place(Anchor::Center, {}, {100, 200});
    GameObject& content = ScrollView::AddTo(list).content->Object();
    content.Add<LineLayout>(Axis::Vertical).fitsContent = true;
    for (int i = 0; i < 8; ++i) {
        GameObject& card = RectTransform::Of(content.AddChild("card")).Object();
        // The first card's button is inactive, so matches for btnBuy begin with the mark 1, not 0.
        AddButton(card, "btnBuy", {}, note(std::to_string(i))).SetActive(i > 0);
    }

    GameObject& cover = RectTransform::Of(canvas.AddChild("cover")).Stretch().Object();
    cover.Add<Button>().onClick.Connect(note("c"));
    cover.SetActive(false);
    AddButton(canvas, "btnCover", {0, 400}, [&owner, &cover] {
        cover.SetActive(true);
        owner.Invoke("Uncover", [&cover] { cover.SetActive(false); }, 3);
    });
    // btnCover was added after the cover, yet the cover must take the taps that fall on btnCover
    // while it is up.
    cover.SetParent(canvas);
}

class DriverTest : public support::GameTest {
protected:
    DriverTest() {
        options.beforeBoot = [] { Scenes::Register("Bench", BuildBench); };
        options.boot.scene = "Bench";
        // Without a handler the exception of btnThrow gets as far as the driver, which reports it.
        options.onException = nullptr;
        Start();
    }
};

// The marks are ++ from the double tap, 7 from card[7], 1 from the first active btnBuy, 3 from
// btnBuy[2] (counted from zero among 1, 2, 3) and + from the point, which lies on btnAdd. The
// label's colour tags are not part of the text.
TEST_F(DriverTest, TapsByPathThroughScrollViewsAndByPoint) {
    EXPECT_EQ(Play(R"(tap Bench/btnAdd 2   # twice

                      tap list/card[7]/btnBuy
                      tap card/btnBuy
                      tap btnBuy[2]
                      tap-at 100 80
                      expect Bench/status so far:++713+
                      text status)"),
              "so far:++713+\n");
    EXPECT_THAT(Play("tree"), testing::StartsWith("Bench\n  canvas\n    status \"so far:++713+\"\n"));
    // The leading space keeps btnCover from matching; the inactive cover itself is left out of the
    // tree.
    EXPECT_THAT(Play("tree"), testing::Not(HasSubstr(" cover\n")));
}

// The first of three taps raises the cover and the other two land on it, giving cc. The tap on
// btnAdd then waits out the three seconds, so until-gone passes with a limit of 0.
TEST_F(DriverTest, ATapWaitsForItsTargetButFurtherTapsDoNot) {
    Play("tap btnCover 3 \n until cover 0 \n tap btnAdd \n until-gone cover 0 \n expect status so far:cc+");
    EXPECT_NEAR(Drive().Elapsed(), 3.1, 0.1);
}

TEST_F(DriverTest, FailuresGiveTheLineAndTheReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"tap btnHidden", "btnHidden is covered by Bench/canvas/btnLid"},
        {"tap btnAdd/status", "btnAdd/status is not active"},
        {"until card[8] 1", "card[8] is not active after 1 s"},
        {"until-gone list", "list is still active after 30 s"},
        {"expect status so", "status says \"so far:\", not \"so\""},
        {"text list", "list has no label"},
        {"tap btnThrow", "an exception reached the main loop: broken button"},
    };
    for (const auto& [line, reason] : cases)
        EXPECT_THAT([&] { Play("# first\n" + line); },
                    ThrowsMessage<DriverError>("line 2: " + line + ": " + reason));
    for (const char* line : {"jump", "wait", "wait -1", "wait nan", "tap btnAdd 0", "tap btnAdd 1 2"})
        EXPECT_THROW(Play(line), UsageError) << line;
    // Still the initial text: neither the refused taps nor the malformed commands pressed a button
    // that adds a mark.
    EXPECT_EQ(Drive().Text("status"), "so far:");
}

TEST_F(DriverTest, TheClocksMoveAsTold) {
    Play("wait 2 \n clock -3600 \n pause-app \n wait 100");
    EXPECT_TRUE(Engine::Current().IsPaused());
    Play("resume-app");
    // Only the first two seconds run frames, 60 each; the 100 seconds in the pause move the wall
    // clock alone.
    EXPECT_EQ(Time::Frame(), 120);
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(Time::Wall() - options.epoch).count(), 102 - 3600);
}

TEST_F(DriverTest, TheMonkeyRepeatsItselfAndFindsADeadEnd) {
    const auto play = [this] {
        // A random tap on this button would end the run with its exception.
        Drive().Until("btnThrow").DestroyImmediately();
        return Play("monkey 40 \n text status");
    };
    const std::string first = play();
    EXPECT_THAT(first, HasSubstr("+"));
    KillAndRestart();
    EXPECT_EQ(play(), first);
    EXPECT_THAT([&] { Play("monkey 1000"); }, ThrowsMessage<DriverError>(HasSubstr("stuck in Bench")));
}

TEST_F(DriverTest, TheMonkeyNoticesADebt) {
    auto& database =
        Kestrune::ServiceLocator::Instance().Provide(std::make_shared<Game::DefaultDatabaseManager>(
            Singleton<Game::GameDataManager>(), Singleton<Game::DefaultGeneralEvents>()));
    database.Data().ruby = -1;
    EXPECT_THAT([&] { Play("monkey 1"); }, ThrowsMessage<DriverError>(HasSubstr("balance of rubies is -1")));
}

using LevelsTest = support::GameTest;

TEST_F(LevelsTest, LevelsInARowAreCountedAsTheyBegin) {
    Start(support::Save::Veteran);
    const std::string counts = Play("levels 2");
    EXPECT_THAT(counts, testing::MatchesRegex(
                            "level 1 objects [1-9][0-9]+ components [1-9][0-9]+ heap [1-9][0-9]+\n"
                            "level 2 objects [1-9][0-9]+ components [1-9][0-9]+ heap [1-9][0-9]+\n"));
    // A level is counted when it begins, so the command ends with level 2 still open.
    EXPECT_TRUE(Drive().Find("SceneGame")) << "the second level is being played";
}

} // namespace
} // namespace tools
