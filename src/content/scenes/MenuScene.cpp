/*
 * Builds the menu's objects under the given root and hands them to two components, SceneMenu and
 * MenuUICommand. BuildMenuScene adds both components first, because the helpers after them do
 * little but create pictures, labels and buttons and store them in those components' fields.
 * Buttons go to the command and labels mostly to the scene; a few buttons go to both. The miner
 * stands on the backdrop, while the logo, the bars and the buttons stand on one panel of the
 * scene's canvas.
 */
#include "Game/Configs/GameConfigs.h"
#include "Game/Manager/Ads/BannerHelper.h"
#include "Game/UI/Scenes/SceneMenu.h"
#include "Game/UI/Scenes/UICommands.h"
#include "content/Cheats.h"
#include "content/Miners.h"
#include "content/kit/Kit.h"
#include "content/scenes/Scenes.h"

namespace content {
namespace {

// Measured as a share of the panel from its bottom left: on a panel 1000 high the anchor is 805
// up. The logo and the first cheat spot share it, so they stay together.
constexpr Vec2 LogoPlace{0.5f, 0.805f};

/// He stands on the picture itself, so that he keeps his place before the mine on any screen.
void AddMiner(SceneMenu& scene, GameObject& backdrop) {
    using enum CharSpineAnimName;
    // The dark glow and the miner both use this point, so moving it moves them together.
    constexpr Vec2 Feet{-8, -140};
    for (const float x : {-126.f, 126.f})
        Pulse(AddGlow(backdrop, {{x, 32}, {130, 130}}, Palette::Gold.WithAlpha(0.55f)).Object(), 1.25f, 1.7f);
    AddSparkles(backdrop, {{-190, -50}}, 60, 4);
    AddGlow(backdrop, {Feet, {420, 70}}, Palette::Outline.WithAlpha(0.75f));
    scene.minerRenderer = AddMinerRenderer(backdrop, "minerRenderer", {Feet}, 1.5f);
    scene.animMinerConfig.listData = {{Happy, false, 1.3f},  {Wait, true, 3.2f}, {Pull, true, 2.4f},
                                      {Strong, false, 1.1f}, {Wait, true, 3.2f}, {Dig, true, 2.4f}};
}

void AddTopBar(SceneMenu& scene, MenuUICommand& command, GameObject& panel) {
    const WalletPill gold = AddWalletPill(panel, "btnShopGold", "txtGold", Icon::GoldBar,
                                          {{126, -44}, {200, 50}, Anchor::TopLeft});
    const WalletPill ruby =
        AddWalletPill(panel, "btnShopRuby", "txtRuby", Icon::Ruby, {{338, -44}, {180, 50}, Anchor::TopLeft});
    // Each pill is split between the components: its button goes to the command, its amount label
    // to the scene.
    command.btnShopGold = gold.button;
    command.btnShopRuby = ruby.button;
    scene.txtGold = gold.amount;
    scene.txtRuby = ruby.amount;
    command.btnSettings = MakeButton(
        AddPicture(panel, "btnSettings", "ui/icons/settings", {{-50, -46}, {76, 76}, Anchor::TopRight})
            .Object());
}

// Holds references to parts that belong to their objects, so it serves only to pass the pair on
// while the scene is being built.
struct Feature {
    Button& button;
    Label& label;
};

/// An icon with a word under it. The icon is the button's own image, which the menu may turn grey.
Feature AddFeature(GameObject& parent, std::string name, std::string_view icon, const Words& words,
                   Spot spot) {
    // Both callers leave the size out of their spot, which is why one is supplied here.
    GameObject& object = AddPicture(parent, std::move(name), icon, spot.OrSized({88, 124})).Object();
    Label& label =
        AddLabel(object, "txtName", words, {{0, 6}, {72, 28}, Anchor::Bottom}, Font::Light.Sized(21));
    return {MakeButton(object), label};
}

// The plaque is a plain parent with no button of its own. The button returned is the icon's,
// raised 22 above the plaque's middle.
Feature AddTile(GameObject& row, std::string name, std::string_view icon, const Words& words) {
    GameObject& tile = AddPicture(row, "tile", "ui/kit/plaque", {.size = {112, 116}}).Object();
    return AddFeature(tile, std::move(name), icon, words, {{0, 22}});
}

// AddBadge is given no spot, so a box without size, 4 right of and 14 below the button's top right
// corner, sets the badge's place.
GameObject& AddFeatureBadge(const Button& button, std::string name) {
    return AddBadge(AddBox(button.Object(), "corner", {{4, -14}, {}, Anchor::TopRight}), std::move(name));
}

void AddFeatures(SceneMenu& scene, MenuUICommand& command, GameObject& panel) {
    // Five tiles 112 wide take 560 of the row's 600 and leave 40 for gaps. A sixth tile would need
    // 672 and would not fit.
    GameObject& row = AddRow(panel, "features", {{0, 72}, {600, 116}, Anchor::Bottom}, 4);
    command.btnHourlyGift = AddTile(row, "btnHourlyGift", "ui/icons/gift", MulTextCode::free).button;
    command.btnLuckyWheel = AddTile(row, "btnLuckyWheel", "ui/icons/wheel", MulTextCode::spin).button;
    command.btnCharacter = AddTile(row, "btnCharacter", "ui/icons/miners", MulTextCode::select).button;
    // Kept whole, unlike the other tiles, because the scene needs its label as well as its button.
    const Feature vip = AddTile(row, "btnVipCard", "ui/icons/vip", "VIP");
    command.btnVipCard = vip.button;
    // The text is made once, from the configured reward: a reward of 500 would read +500.
    command.btnWatchAdTakeGold = AddTile(row, "btnWatchAdTakeGold", "ui/icons/video-gold",
                                         fmt::format("+{}", GameConfigs::AdRewardGold))
                                     .button;
    const Feature offer =
        AddFeature(panel, "btnOffer", "ui/icons/offer", "", {{64, 230}, {}, Anchor::BottomLeft});
    command.btnOffer = offer.button;

    // These three buttons are read back from the command, so the command's fields must be set
    // before this point.
    scene.btnLuckyWheel = command.btnLuckyWheel;
    scene.btnCharacter = command.btnCharacter;
    scene.btnOffer = command.btnOffer;
    scene.txtGoldMember = vip.label;
    // AddFeature names each label txtName. The two that the scene keeps are renamed after the
    // fields that hold them, so that they can be told apart.
    vip.label.Object().SetName("txtGoldMember");
    scene.txtOfferDuration = offer.label;
    offer.label.Object().SetName("txtOfferDuration");
    scene.notifyHourlyGift = AddFeatureBadge(*command.btnHourlyGift, "notifyHourlyGift");
    scene.notifyLuckyWheel = AddFeatureBadge(*command.btnLuckyWheel, "notifyLuckyWheel");
    // Grey counterparts of the icons given to btnCharacter and btnLuckyWheel above; a new icon
    // there needs a new one here.
    scene.spriteBtnGray = Sprite("ui/icons/miners-gray");
    scene.spriteBtnLuckyWheelGray = Sprite("ui/icons/wheel-gray");
}

void AddPlay(SceneMenu& scene, MenuUICommand& command, GameObject& panel) {
    // The score and the play button share this anchor, with the score 88 higher, so their distance
    // stays the same whatever the panel's height.
    constexpr Vec2 Place{0.5f, 0.219f};
    GameObject& score = AddPicture(panel, "highScore", "ui/kit/pill", {{0, 88}, {330, 46}, Place}).Object();
    AddPicture(score, "trophy", "ui/icons/trophy", {{14, 2}, {58, 58}, Anchor::Left});
    scene.txtHighestMoney =
        AddLabel(score, "txtHighestMoney", "", Fill({48, 4, 16, 4}), Font::Light.Sized(24));

    // The pulse acts on the holder, so the glow and the button inside it swell as one.
    GameObject& holder = Pulse(AddBox(panel, "play", {.anchor = Place}), 1.04f, 1.4f);
    AddGlow(holder, {.size = {560, 220}}, Palette::Gold.WithAlpha(0.7f));
    command.btnPlay =
        AddButton(holder, "btnPlay", Hue::Green, {MulTextCode::play, "ui/glyphs/play"}, {.size = {350, 116}});
}

} // namespace

void BuildMenuScene(GameObject& root) {
    SceneMenu& scene = root.Add<SceneMenu>();
    scene.uiName = UiName::SceneMenu;
    MenuUICommand& command = root.Add<MenuUICommand>();
    command.sceneMenu = scene;
    root.Add<BannerHelper>().showBanner = true;

    AddMiner(scene, AddBackdrop(root, "backdrops/menu").Object());
    GameObject& panel = AddBox(AddSceneCanvas(root), "panel");
    scene.effectUIDash = root.Add<EffectUIDash>();
    // The component sits on the root but is given the panel's transform; the backdrop is not part
    // of that panel.
    scene.effectUIDash->rectTransform = RectTransform::Of(panel);
    scene.effectUIDash->duration = 0.4f;

    // None of these helpers reads what another has set, so their order matters only for the order
    // of the panel's children.
    AddLogo(panel, {{0, 0}, {}, LogoPlace});
    AddTopBar(scene, command, panel);
    AddPlay(scene, command, panel);
    AddFeatures(scene, command, panel);
    // The second spot is in the settings button's column, 82 below it.
    AddCheatButtons(panel, {{}, {360, 140}, LogoPlace}, {{-50, -128}, {64, 64}, Anchor::TopRight});
}

} // namespace content
