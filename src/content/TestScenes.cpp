/*
 * Builds five small scenes, each for trying one effect with a button or a list of buttons. Loading
 * such a scene puts just a StageInstaller on its root, which installs the services and then runs
 * the scene's builder on a new stage object. The builders share helpers for the backdrop, title,
 * button and speaker, and connect the controls to a test component from the game. Scene names and
 * builders are matched by their position in two arrays.
 */
#include "content/TestScenes.h"

#include "Game/Installers/ServicesInstaller.h"
#include "Game/Manager/Wallet/PurchasableDatabase.h"
#include "Game/UI/Scenes/TestScenes.h"
#include "content/Miners.h"
#include "content/kit/Kit.h"
#include "content/level/Parts.h"
#include "content/level/Templates.h"
#include "engine/render/Camera.h"

namespace content {
namespace {

using Builder = void (*)(GameObject& stage);

/// Builds the scene's contents once the services that they need are there.
class StageInstaller final : public Component {
public:
    explicit StageInstaller(Builder build) : _build(build) {}

private:
    void OnCreate() override { StartRoutine(Install()); }

    // Each co_await can suspend the routine, so the scene may stay empty for a while. The stage
    // must come last: builders use services at once, for example when AddMinerFigure dresses its
    // miner.
    Routine Install() {
        co_await ServicesInstaller::InstallFirebase();
        co_await ServicesInstaller::InstallGameServices(_assets, PurchasableDatabase::Shipped());
        Instantiate({"Stage", _build}, Object());
    }

    Builder _build;
    // As a member, the catalogue lives as long as the component and not just as long as the
    // routine that passes it on.
    AssetsPrefab _assets = TemplateCatalogue();
};

// The backdrop goes on the stage itself and the title on the canvas. The canvas is returned, since
// that is where builders put their controls.
GameObject& AddScreen(GameObject& stage, const char* title) {
    AddBackdrop(stage, "backdrops/board");
    GameObject& screen = AddSceneCanvas(stage);
    AddRibbon(screen, title, {{0, -76}, {500, 90}, Anchor::Top});
    return screen;
}

// Returns the click signal rather than the button, so a caller can connect its handler in the same
// statement.
Signal<>& AddTestButton(GameObject& screen, std::string name, const char* words) {
    return AddButton(screen, std::move(name), Hue::Green, {words, "ui/glyphs/play"},
                     {{0, 130}, {280, 88}, Anchor::Bottom})
        .onClick;
}

/// A miner, and above him a card for what he says.
Label& AddSpeaker(GameObject& screen, const std::string& words) {
    // This resolves IManagerSpine, one of the reasons why builders must wait for StageInstaller.
    AddMinerFigure(screen, "miner", {{0, -200}}, 1.4f);
    GameObject& card = AddPicture(screen, "card", "ui/kit/card", {{0, 200}, {500, 190}}).Object();
    // The label is returned because BuildTextTyping lets its typewriter write into it;
    // BuildAudioTalking leaves the words as they are.
    return AddLabel(card, "txt", words, Fill({26, 18, 26, 22}), Font::Body.Sized(30));
}

void BuildCounting(GameObject& stage) {
    GameObject& screen = AddScreen(stage, "Number counting");
    AddRays(screen, {{0, 110}, {420, 420}});
    AddPicture(screen, "money", Icon::Money, {{0, 110}, {170, 170}});
    Label& number = AddLabel(screen, "txt", "0", {{0, -90}, {500, 130}}, Font::Money.Sized(100));

    SceneTest& test = stage.Add<SceneTest>();
    // NumberCounting sits on the label's own object but still has to be told which label to write
    // to.
    test.numberCounting = number.Object().Add<NumberCounting>();
    test.numberCounting->txt = number;
    AddTestButton(screen, "btnStartCounting", "Count").Connect(test, &SceneTest::StartCounting);
}

void BuildAnimation(GameObject& stage) {
    constexpr Vec2 Start{-1.1f, -0.8f};
    GameObject& screen = AddScreen(stage, "Dash");
    // The nugget is a SpriteRenderer on the stage, placed in world units and not on the canvas, so
    // the scene brings a camera for it.
    stage.AddChild("Main Camera").Add<Camera>();
    SpriteRenderer& nugget = AddPicture(stage, "nugget", "items/gold500", Order::Item, Start);

    TestAnimation& test = nugget.Object().Add<TestAnimation>();
    test.spriteRenderer = nugget;
    // The handler keeps a reference to the test component. That holds because the nugget and the
    // button both live under the same stage and go away together.
    AddTestButton(screen, "btnTest", "Dash").Connect([&test, Start] {
        // To and fro, so that it never leaves the screen.
        const Vec2 from = test.Object().Position();
        // The target is the end on the other side of x = 0. From (-1.1, -0.8) the way is (2.2,
        // 1.6), and from (1.1, 0.8) it is (-2.2, -1.6). Measuring from the present position, not
        // from the last end, keeps the target right when the button is pressed in mid-dash.
        const Vec2 way = (from.x < 0 ? -Start : Start) - from;
        test.value2 = way.x;
        test.value3 = way.y;
        test.Test();
    });
}

void AddSoundButtons(GameObject& list, TestAudio& test) {
    using T = TestAudio;
    // The name serves twice: "Dig" gives the object btnDig and the caption Dig. The lambda's own
    // references end with this function, but each connection refers to the TestAudio component,
    // which stays on the stage.
    const auto add = [&](Hue hue, const char* icon, std::string name, void (T::*play)()) {
        AddButton(list, "btn" + name, hue, {name, icon}, {}).onClick.Connect(test, play);
    };
    add(Hue::Green, "ui/glyphs/music-on", "LevelBg", &T::LevelBg);
    add(Hue::Green, "ui/glyphs/music-on", "MenuBg", &T::MenuBg);
    add(Hue::Red, "ui/glyphs/music-off", "StopMusic", &T::StopMusic);
    // Spelling out std::pair in the first entry fixes the element type of the list, which lets the
    // others be bare braces. Without it the loop would not compile.
    for (const auto& [name, play] : {std::pair{"CutScene", &T::CutScene},
                                     {"CutScene2", &T::CutScene2},
                                     {"Dig", &T::Dig},
                                     {"Explosive", &T::Explosive},
                                     {"HighValue", &T::HighValue},
                                     {"Last10S", &T::Last10S},
                                     {"LowValue", &T::LowValue},
                                     {"NormalValue", &T::NormalValue},
                                     {"PrizeSpin", &T::PrizeSpin},
                                     {"PullOrg", &T::PullOrg},
                                     {"Pull", &T::Pull},
                                     {"Score1", &T::Score1},
                                     {"Score2", &T::Score2},
                                     {"Sound197", &T::Sound197}})
        add(Hue::Blue, "ui/glyphs/sound-on", name, play);
}

/// It doubles as a sample of the engine: sprites, a skeleton, particles, outlined text and a scroll view.
void BuildAudio(GameObject& stage) {
    // The accented Vietnamese title also tries out the font, as part of the sample.
    GameObject& screen = AddScreen(stage, "Thử âm thanh và nhạc nền");
    GameObject& show = AddBox(screen, "show", {{0, -240}, {}, Anchor::Top});
    AddGlow(show, {.size = {520, 260}});
    Bob(AddPicture(show, "gold", "world/items/gold250", {{-190, -40}}).Object());
    Bob(AddPicture(show, "diamond", "world/items/diamond", {{190, -40}, {84, 84}}).Object());
    AddMinerFigure(show, "miner", {{0, -90}});
    AddSparkles(show, {}, 220, 16);

    GameObject& panel = AddPicture(screen, "panel", "ui/kit/panel", Fill({24, 360, 24, 30})).Object();
    ScrollView& list = AddScrollList(panel, "sounds", Fill({26, 28, 26, 32}), {230, 76}, {10, 10});
    // Buttons go into the list's content, the part that scrolls, and not into the view around it.
    AddSoundButtons(list.content->Object(), stage.Add<TestAudio>());
}

void BuildAudioTalking(GameObject& stage) {
    GameObject& screen = AddScreen(stage, "Talking");
    TestAudioTalking& test = stage.Add<TestAudioTalking>();
    test.text = "One blip for each of these words, partner!";
    test.delay = 0.15f;
    // The voice needs AssetsAudio for its mixer. It sits on the stage beside the test that uses
    // it.
    test.audioTalking = AddVoice(stage);
    // The card shows the very text that the test speaks, so a listener can compare blips with
    // words.
    AddSpeaker(screen, test.text);
    AddTestButton(screen, "btnTest", "Talk").Connect(test, &TestAudioTalking::Test);
}

void BuildTextTyping(GameObject& stage) {
    GameObject& screen = AddScreen(stage, "Typewriter");
    TestTextTypingV2& test = stage.Add<TestTextTypingV2>();
    // The second sentence has letters that take several bytes in UTF-8, so a typewriter that
    // advanced byte by byte would show broken characters here.
    test.content = "There is gold in these hills, if you dig deep enough. Có công mài sắt, có ngày nên kim.";
    test.textTypingV2 = stage.Add<TextTypingV2>();
    // The dots are only a placeholder in the card until the typewriter writes to this label.
    test.textTypingV2->txt = AddSpeaker(screen, "...");
    AddTestButton(screen, "btnTest", "Type").Connect(test, &TestTextTypingV2::Test);
}

} // namespace

void RegisterTestScenes() {
    // The array takes its length from TestSceneNames, and its order must match those names. One
    // builder too many fails to compile, but one too few leaves a null pointer at the end, so a
    // new name needs its builder at the same index.
    constexpr std::array<Builder, TestSceneNames.size()> Builders{BuildCounting, BuildAnimation, BuildAudio,
                                                                  BuildAudioTalking, BuildTextTyping};
    // The builder is copied into the lambda, since Builders and the index are gone by the time a
    // scene is loaded.
    for (std::size_t i = 0; i < Builders.size(); ++i)
        Scenes::Register(TestSceneNames[i],
                         [build = Builders[i]](GameObject& root) { root.Add<StageInstaller>(build); });
}

} // namespace content
