/*
 * Builds the market stall between levels: two shelves of boosters, a seller who speaks, a counter
 * with the buying buttons and a top bar with money, level and offer. Each ware from the two tables
 * becomes a MarketItem tile, and the tiles are gathered in the scene's list. SceneMarket holds
 * what changes on the screen and MarketUICommand holds the buttons; a few widgets are given to
 * both. The order of the calls in BuildMarketScene decides what lies in front, so the counter
 * comes after the seller.
 */
#include "Game/Manager/Ads/BannerHelper.h"
#include "Game/UI/Effects/Blips.h"
#include "Game/UI/Scenes/SceneMarket.h"
#include "content/Miners.h"
#include "content/kit/Kit.h"
#include "content/scenes/Scenes.h"

namespace content {
namespace {

/// The height of the counter's top, from the bottom of the screen.
constexpr float CounterTop = 196;

struct Ware {
    MarketBoosterTag tag;
    const char* sprite;
    // The middle of the tile, measured from the middle of the shelf. Places are 132 apart and
    // tiles 126 wide, which leaves a gap of 6.
    float x;
};

// Each has a place of its own, so that no ware slides under the finger that has just bought another.
// The watch and the miner are always on offer: no shelf is ever bare.
constexpr std::array UpperShelf{Ware{MarketBoosterTag::Diamond, "ui/boosters/diamond", -198},
                                Ware{MarketBoosterTag::Watch, "ui/boosters/watch", -66},
                                Ware{MarketBoosterTag::Dynamite, "ui/boosters/dynamite", 66},
                                Ware{MarketBoosterTag::Strength, "ui/boosters/strength", 198}};
// The fourth place, near x 198, is left free for the lantern.
constexpr std::array LowerShelf{Ware{MarketBoosterTag::Lucky, "ui/boosters/lucky", -198},
                                Ware{MarketBoosterTag::Rock, "ui/boosters/rock", -66},
                                Ware{MarketBoosterTag::Miner, "ui/boosters/miner", 66}};

MarketItem& AddTile(GameObject& shelf, const Ware& ware) {
    GameObject& object = AddBox(shelf, "marketItems", {{ware.x, 46}, {126, 156}});
    // The whole 126 by 156 tile takes the tap, price tag included.
    MakeButton(object);
    MarketItem& tile = object.Add<MarketItem>();
    tile.rectTransform = RectTransform::Of(object);
    tile.boosterTag = ware.tag;

    constexpr Vec2 PictureAt{0, 20};
    // Made before the picture, so the rays and sparkles shine from behind the ware. They share one
    // parent, so a single switch shows or hides them.
    tile.highlight = AddBox(object, "highlight", {PictureAt});
    AddRays(*tile.highlight, {.size = {220, 220}}, Palette::Gold);
    AddSparkles(*tile.highlight, {}, 80, 5);
    // The time given to PopIn grows with x, from 0.102 at -198 to 0.498 at 198, so the wares of a
    // shelf appear one after another from left to right.
    PopIn(AddPicture(object, fmt::format("item{}", NameOf(ware.tag)), ware.sprite, {PictureAt}).Object(),
          0.3f + ware.x / 1000);

    GameObject& tag = AddPicture(object, "tag", "market/stall/price-tag", {{0, -54}, {110, 44}}).Object();
    tag.SetLocalRotation(-4);
    tile.txtPrice = AddLabel(tag, "txtPrice", "", Fill({26, 6, 8, 6}), Font::Ink.Sized(25));
    // Lies on the same tag as the price, so only one of the two should be showing at a time.
    tile.iconVideo = AddGlyphPlate(tag, "iconVideo", Hue::Blue, "video", {{8, 0}, {46, 46}});
    return tile;
}

/// `height` is a fraction of the screen's, so that the shelves spread over a tall one.
GameObject& AddShelf(SceneMarket& scene, GameObject& screen, float height, std::span<const Ware> wares) {
    GameObject& shelf =
        AddPicture(screen, "shelf", "market/stall/shelf", {.anchor = {0.5f, height}}).Object();
    for (const Ware& ware : wares) {
        // Its shadow, which stays on the wall when it is sold out.
        AddPicture(shelf, "shadow", ware.sprite, {{ware.x + 4, 66}}).color =
            Color::Hex(0x000000).WithAlpha(0.2f);
        // The list follows the tables: the upper shelf gives indexes 0 to 3 and the lower shelf 4
        // to 6.
        scene.marketItems.emplace_back(AddTile(shelf, ware));
    }
    return shelf;
}

void AddSeller(SceneMarket& scene, GameObject& screen) {
    // Stands at the height of the counter's top; raising CounterTop lifts the seller, the bubble,
    // the counter and the sacks together.
    GameObject& stand = AddBox(screen, "seller", {{148, CounterTop}, {}, Anchor::Bottom});
    stand.SetLocalScale(0.87f);
    scene.seller = stand.Add<SkeletonGraphic>();
    scene.seller->skeleton.SetData(SkeletonData::Load("skeletons/seller"));
}

void AddSpeech(SceneMarket& scene, GameObject& screen) {
    // Set 166 above the counter's top, at y 362, and to the left of the seller, with the tail at
    // the bubble's right end.
    const Spot spot{{-120, CounterTop + 166}, {330, 164}, Anchor::Bottom};
    GameObject& bubble = PopIn(AddPicture(screen, "speech", "market/stall/speech", spot).Object());
    AddPicture(bubble, "tail", "market/stall/speech-tail", {{-62, -6}, {}, Anchor::BottomRight});
    Label& words = AddLabel(bubble, "txtSeller", "", Fill({22, 14, 22, 18}), Font::Body.Sized(24));

    AudioTalking& voice = AddVoice(words.Object());
    scene.txtSeller = words.Object().Add<TextTypingV2>();
    scene.txtSeller->txt = words;
    // The typing effect raises an event as words appear, and the voice answers it, so sound and
    // text keep the same pace.
    scene.txtSeller->wordEvent.Connect(voice, &AudioTalking::Play);
}

void AddCounter(SceneMarket& scene, MarketUICommand& command, GameObject& screen) {
    AddPicture(screen, "counter", "market/stall/counter", {{0, CounterTop - 108}, {}, Anchor::Bottom});
    AddPicture(screen, "sacks", "market/stall/sacks", {{-224, CounterTop + 20}, {120, 88}, Anchor::Bottom});

    constexpr float ButtonsY = 62;
    // Two buttons of 184 and the gap of 10 take 378 of the 380. The row ends at x 94 and the play
    // button begins at 104, so widening either would make them touch.
    GameObject& row =
        PopIn(AddRow(screen, "buyBoosterButtonsGroup", {{-96, ButtonsY}, {380, 88}, Anchor::Bottom}, 10));
    BuyBoosterButtonsGroup& buttons = row.Add<BuyBoosterButtonsGroup>();
    constexpr Spot Size{.size = {184, 84}};
    buttons.btnBuyUseGold = AddButton(row, "btnBuyUseGold", Hue::Gold, {"", Icon::Money}, Size);
    // Needs the button from the line above, whose empty caption becomes the price label.
    scene.txtItemPrice = NameLabel(*buttons.btnBuyUseGold, "txtItemPrice");
    buttons.btnBuyUseAd = AddButton(row, "btnBuyUseAd", Hue::Blue, {MulTextCode::free, Icon::Video}, Size);
    // The scene and the command share one group, so a change made through either is seen by both.
    command.buyBoosterButtonsGroup = scene.buyBoosterButtonsGroup = buttons;

    // Kept out of the row, so it stays where it is whatever the buying buttons do.
    command.btnNext = AddButton(screen, "btnNext", Hue::Green, {MulTextCode::play, "ui/glyphs/play"},
                                {{196, ButtonsY}, Size.size, Anchor::Bottom});
}

void AddTopBar(SceneMarket& scene, MarketUICommand& command, GameObject& screen) {
    AddPicture(screen, "awning", "market/stall/awning", {{0, -62}, {}, Anchor::Top});

    // The same place and size as MoneyCorner in the gameplay scene, so the plaque does not jump
    // from one scene to the other; change them together.
    const auto [plate, well, slip] = AddPlaque(screen, "money", {{110, -62}, {204, 104}, Anchor::TopLeft});
    scene.txtLvGold =
        AddCaption(well, "txtLvGold", {"", Icon::Money}, Fill({6, 3, 6, 3}), Font::Money.Sized(33));
    scene.txtLevel = AddLabel(slip, "txtLevel", "", Fill(), Font::Ink.Sized(25));

    scene.txtDynamite =
        AddPriceTag(screen, "txtDynamite", "ui/icons/dynamite", {{6, -40}, {116, 48}, Anchor::Top});
    // One call makes both the button, which goes to the command, and the amount, which goes to the
    // scene.
    const WalletPill wallet = AddWalletPill(screen, "btnShopGold", "txtGold", Icon::GoldBar,
                                            {{-106, -40}, {190, 48}, Anchor::TopRight});
    command.btnShopGold = wallet.button;
    scene.txtGold = wallet.amount;

    // The scene's field must be set before its label is looked up below. The button's top edge is
    // at -72, 8 under the wallet pill.
    command.btnOffer = scene.btnOffer = AddButton(screen, "btnOffer", Hue::Red, {"", "ui/icons/offer"},
                                                  {{-106, -102}, {190, 60}, Anchor::TopRight});
    scene.txtOffer = NameLabel(*scene.btnOffer, "txtOffer");
}

} // namespace

void BuildMarketScene(GameObject& root) {
    AddBackdrop(root, "backdrops/market");
    GameObject& screen = AddSceneCanvas(root);
    root.Add<BannerHelper>().showBanner = false;

    SceneMarket& scene = root.Add<SceneMarket>();
    scene.uiName = UiName::SceneMarket;
    MarketUICommand& command = root.Add<MarketUICommand>();
    // The command needs the scene to act on, so it is linked before the helpers fill in the
    // buttons.
    command.sceneMarket = scene;

    // The upper shelf's reference is not needed; the lower one is kept, because the glow and the
    // lantern hang from it and move with it on screens of other heights.
    AddShelf(scene, screen, 0.705f, UpperShelf);
    GameObject& lower = AddShelf(scene, screen, 0.525f, LowerShelf);
    // The glow goes in before the lantern, so its light pulses behind the glass.
    Pulse(AddGlow(lower, {{206, 52}, {190, 190}}, Color::Hex(0xffb648).WithAlpha(0.7f)).Object(), 1.12f,
          1.7f);
    AddPicture(lower, "lantern", "market/stall/lantern", {{206, 66}, {64, 110}});
    AddSeller(scene, screen);
    AddCounter(scene, command, screen);
    // Follows the counter and the seller, so neither can cover the bubble.
    AddSpeech(scene, screen);
    AddTopBar(scene, command, screen);
}

} // namespace content
