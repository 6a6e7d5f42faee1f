/*
 * Builds the cards that fill the shop's list: currency packs, miners and apps. PackCards reads the
 * catalogue, works out each pack's bonus and returns one template per pack with those results
 * bound in, while MinerCard and AppCard return a single blank template to be filled for each item.
 * Every card gets its background from MakeCard and its fade from AddShowUp. The builders place
 * widgets and hand them to the card component, which decides what is shown. AddListPrice makes the
 * struck-out price tag for the miner card and is available to other popups too.
 */
#include "content/popups/ShopCards.h"

#include "Game/UI/Effects/EffectButton.h"
#include "Game/UI/Shop/ShopMinerPackage.h"
#include "Game/UI/Shop/ShopPackages.h"
#include "content/kit/Kit.h"

namespace content {
namespace {

/// How the packs of one currency are shown.
struct PackLook {
    // Start of the sprite names; a dash and the pack's number are added, as in
    // "shop/packs/gold-2".
    const char* sprites;
    // Icon of the currency paid, not of the one received: gold packs cost rubies and ruby packs
    // cost gold bars.
    const char* costIcon;
    Color light;
    Vec2 size;
    Vec2 pictureAt;
    Spot amount;
    Vec2 stickerAt;
    Spot button;
};

// Six packs fill the list as tiles, five as rows.
constexpr PackLook GoldLook{.sprites = "shop/packs/gold",
                            .costIcon = Icon::Ruby,
                            .light = Color::Hex(0xffc233),
                            .size = {236, 202},
                            .pictureAt = {-44, 33},
                            .amount = {{60, 12}, {86, 46}},
                            .stickerAt = {80, 66},
                            .button = {{0, -55}, {206, 62}}};
// A row is as wide as two gold tiles with their gap, 2 * 236 + 8 = 480. Both layouts come to the
// same height: 5 * 118 + 4 * 8 and 3 * 202 + 2 * 8 are both 622.
constexpr PackLook RubyLook{.sprites = "shop/packs/ruby",
                            .costIcon = Icon::GoldBar,
                            .light = Color::Hex(0xff7d96),
                            .size = {480, 118},
                            .pictureAt = {-162, 4},
                            .amount = {{-56, 4}, {90, 52}},
                            .stickerAt = {18, 22},
                            .button = {{140, 2}, {170, 66}}};

void MakeCard(GameObject& card, Vec2 size, std::string_view sprite = "ui/kit/card") {
    RectTransform::Of(card).SetSize(size);
    card.Add<Image>(Sprite(sprite));
}

/// `bonus` is by how many percent the pack beats the rate of the smallest.
void BuildPack(GameObject& object, const PackLook& look, int number, bool free, long bonus, bool best) {
    MakeCard(object, look.size, best ? "ui/kit/card-gold" : "ui/kit/card");
    // The same component serves gold and ruby packs, so despite their names txtGoldReward may hold
    // rubies and txtCostRuby a price in gold bars.
    ShopGoldPackage& card = object.Add<ShopGoldPackage>();
    card.uiEffect = AddShowUp(object);

    AddGlow(object, {look.pictureAt, {170, 112}}, look.light);
    AddPicture(object, "picture", fmt::format("{}-{}", look.sprites, number), {look.pictureAt, {122, 103}});
    if (best)
        AddSparkles(object, {look.pictureAt}, 64, 5);
    card.txtGoldReward = AddLabel(object, "txtGoldReward", "", look.amount, Font::Money.Sized(42));

    // A free pack is paid for with a video, so its button has a fixed caption. txtCostRuby is then
    // left unset, and code that writes the cost must check for that.
    card.btnBuy = free ? AddButton(object, "btnBuy", Hue::Blue, {MulTextCode::free, Icon::Video}, look.button)
                       : AddButton(object, "btnBuy", Hue::Green, {"", look.costIcon}, look.button);
    if (!free)
        card.txtCostRuby = NameLabel(*card.btnBuy, "txtCostRuby");
    // A pack that is no better than the first priced one, or is worse, gets no sticker.
    if (bonus > 0)
        AddSticker(AddBox(object, "bonus", {look.stickerAt, {24, 16}}), fmt::format("+{}%", bonus));
}

void AddMinerStage(ShopMinerPackage& card) {
    // The insets keep the stage clear of its neighbours. The name ends 42 below the card's top and
    // the stage starts at 44; the buttons reach 76 above the bottom and the stage ends at 80. On a
    // card of 236 by 286 that leaves 212 by 162.
    GameObject& stage =
        AddPicture(card.Object(), "btnPreview", "ui/kit/card-tint", Fill({12, 44, 12, 80})).Object();
    card.stage = stage.Get<Image>();
    card.stageColors = {Color::Hex(0x9fdcf5), Color::Hex(0xffcf8f), Color::Hex(0xb9e592),
                        Color::Hex(0xd9bdf5), Color::Hex(0xffb7b0)};
    stage.Add<Button>().onClick.Connect(card, &ShopMinerPackage::OnBtnPreview);

    card.backLight = AddRays(stage, {{0, 4}, {164, 164}}, Palette::White);
    // An empty holder for the miner's figure. The scale is set on the holder, so it applies to
    // whatever figure is put inside.
    card.minerContainer = AddBox(stage, "minerContainer", {{-22, 11}, {}, Anchor::Bottom});
    card.minerContainer->SetLocalScale(1.46f);
    card.loanMark =
        AddGlyphPlate(stage, "loanMark", Hue::Blue, "clock", {{30, -30}, {42, 42}, Anchor::TopLeft});
}

/// A button with the price to pay.
Button& AddPriceButton(ShopMinerPackage& card, std::string name) {
    Button& button = AddButton(card.Object(), std::move(name), Hue::Green, {"", Icon::GoldBar},
                               {{-38, 46}, {138, 60}, Anchor::Bottom});
    button.onClick.Connect(card, &ShopMinerPackage::OnBtnBuyPressed);
    return button;
}

// Creates the buttons for all states of the card at once. The normal and the sale button share one
// spot, with the free trial to their right, while the select button spans the width of both. They
// overlap, so the card has to show just those that suit the miner's state.
void AddMinerButtons(ShopMinerPackage& card) {
    card.btnBuyNormal = AddPriceButton(card, "btnBuyNormal");
    card.txtCost = NameLabel(*card.btnBuyNormal, "txtCost");
    // The icon is found through its label, so the label must be fetched first. Both icons start as
    // gold bars, and the ruby sprite stored below is there to replace them.
    card.imgCurrency1 = IconOf(*card.txtCost);
    card.btnSaleOff = AddPriceButton(card, "btnSaleOff");
    card.txtCost2 = NameLabel(*card.btnSaleOff, "txtCost2");
    card.imgCurrency2 = IconOf(*card.txtCost2);
    card.imgCurrency1->Object().SetName("imgCurrency1");
    card.imgCurrency2->Object().SetName("imgCurrency2");
    card.txtCost3 = AddListPrice(card.btnSaleOff->Object(), "txtCost3", {{-30, 39}, {84, 34}});
    card.ruby = Sprite(Icon::Ruby);

    GameObject& object = card.Object();
    card.btnFreeTry = AddButton(object, "btnFreeTry", Hue::Blue, {.icon = Icon::Video},
                                {{71, 46}, {72, 60}, Anchor::Bottom});
    card.btnFreeTry->onClick.Connect(card, &ShopMinerPackage::OnBtnBuyByAdPressed);
    card.btnSelect = AddButton(object, "btnSelect", Hue::Gold, {MulTextCode::select},
                               {{0, 46}, {212, 60}, Anchor::Bottom});
    card.btnSelect->Object().Get<EffectButton>()->playSound = false;
    card.btnSelect->onClick.Connect(card, &ShopMinerPackage::OnBtnSelect);
}

void BuildMinerCard(GameObject& object) {
    MakeCard(object, {236, 286});
    ShopMinerPackage& card = object.Add<ShopMinerPackage>();
    card.uiEffect = AddShowUp(object);
    // The golden backing of the selected state fills the card and is added first, so the name,
    // stage and buttons lie above it. The mark is its child and appears and disappears with it.
    card.check = AddPicture(object, "check", "ui/kit/card-gold", Fill()).Object();
    PopIn(AddGlyphPlate(*card.check, "mark", Hue::Green, "check", {{0, 47}, {58, 58}, Anchor::Bottom}));
    card.txtName = AddLabel(object, "txtName", "", {{0, -27}, {192, 30}, Anchor::Top}, Font::Ink.Sized(23));
    AddMinerStage(card);
    AddMinerButtons(card);
}

void BuildAppCard(GameObject& object) {
    MakeCard(object, {155, 188});
    // The whole card is the button, so the widgets on it need no click handlers of their own.
    MakeButton(object);
    ShopFreePackage& card = object.Add<ShopFreePackage>();
    card.uiEffect = AddShowUp(object);
    card.icon = AddBox(object, "icon", {{0, 26}, {112, 112}}).Add<Image>();
    AddGlyphPlate(object, "link", Hue::Blue, "link", {{48, -14}, {38, 38}});
    card.txtTitle = AddLabel(object, "txtTitle", "", {{0, -57}, {134, 30}}, Font::Ink.Sized(19));
}

} // namespace

std::vector<Prefab> PackCards(PurchasableCategory category) {
    // The handlers below keep this reference after the function returns. That works because both
    // looks are constants at namespace level; a local copy would be left dangling. Any category
    // other than Gold gets the ruby look.
    const PackLook& look = category == PurchasableCategory::Gold ? GoldLook : RubyLook;
    const auto packs = Resolve<IPurchaseManager>().GetPackageDetails(category);
    std::vector<Prefab> cards;
    double firstRate = 0;
    for (const PurchasableItemPackage* pack : packs) {
        const bool free = pack->price == 0;
        // Units received per unit paid. A free pack is kept out of the division, and the cast
        // avoids whole-number division.
        const double rate =
            free ? 0 : pack->packageData.at(0).sellingAmount / static_cast<double>(pack->price);
        // The first priced pack sets the base, since a free one leaves the rate at 0. If it gives
        // 100 for 10 and the next 240 for 20, the rates are 10 and 12 and the second pack's bonus
        // is 20.
        if (firstRate == 0)
            firstRate = rate;
        const long bonus = free ? 0 : std::lround((rate / firstRate - 1) * 100);
        // Numbers start at 1 and follow the catalogue's order. They also choose the picture, so a
        // longer catalogue needs more sprites.
        const int number = static_cast<int>(cards.size()) + 1;
        cards.push_back({fmt::format("pack{}", number),
                         [&look, number, free, bonus, best = pack == packs.back()](GameObject& object) {
                             BuildPack(object, look, number, free, bonus, best);
                         }});
    }
    return cards;
}

Prefab MinerCard() {
    return {"minerCard", BuildMinerCard};
}

Prefab AppCard() {
    return {"appCard", BuildAppCard};
}

// Adds two components to the widget, so call it once for each widget.
UiShowUpEffect& AddShowUp(GameObject& widget) {
    UiShowUpEffect& effect = widget.Add<UiShowUpEffect>();
    effect.canvasGroup = widget.Add<CanvasGroup>();
    return effect;
}

// Everything is scaled from the size of the spot. For 110 by 44, the text moves 8.8 to the right,
// its font is about 27 and the strike is about 73 by 3.4. The strike is a child of the tag, so its
// 12 degrees add to the tag's 8.
Label& AddListPrice(GameObject& parent, std::string name, Spot spot) {
    GameObject& tag = AddPicture(parent, "listPrice", "market/stall/price-tag", spot).Object();
    tag.SetLocalRotation(8);
    const Vec2 size = spot.size;
    const Vec2 middle{size.x * 0.08f, 0};
    Label& price = AddLabel(tag, std::move(name), "", {middle, size * 0.7f}, Font::Ink.Sized(size.y * 0.62f));
    AddTint(tag, "strike", Palette::Red.WithAlpha(0.9f), {middle, {size.x * 0.66f, size.y / 13}})
        .Object()
        .SetLocalRotation(12);
    return price;
}

} // namespace content
