/*
 * Builds the contents of the hourly gift, VIP card and offer popups. Each builder lays out widgets
 * inside a frame and stores those that change later in the popup's fields; labels with an empty
 * text are there for the popup to fill. The gift ladder and the offer's rewards are taken from the
 * reward manager and the package database while building, so both must be available by then. At
 * the end, `PopupTemplate` wraps each builder as a prefab.
 */
#include "content/popups/GiftPopups.h"

#include "Game/UI/Popups/PopupHourlyGift.h"
#include "Game/UI/Popups/PopupOffer.h"
#include "Game/UI/Popups/PopupVipCard.h"
#include "content/kit/Kit.h"

namespace content {
namespace {

// Makes one card of the ladder and gives the step its parts and both its colours, so that it can
// change its look later. Every token other than Ruby gets the gold bar.
HourlyGiftBreadcrumb& AddStep(GameObject& ladder, InventoryToken token) {
    // Only a size is given, because the row places its children.
    Image& card = AddPicture(ladder, "breadcrumb", "ui/kit/card-tint", {.size = {78, 104}});
    HourlyGiftBreadcrumb& step = card.Object().Add<HourlyGiftBreadcrumb>();
    step.background = card;
    step.icon = AddPicture(card.Object(), "icon", token == InventoryToken::Ruby ? Icon::Ruby : Icon::GoldBar,
                           {{0, 18}, {54, 54}});
    step.txt = AddLabel(card.Object(), "txt", "", {{0, -24}, {66, 34}}, Font::Light.Sized(26));
    step.check = PopIn(
        AddGlyphPlate(card.Object(), "check", Hue::Green, "check", {{-14, -10}, {36, 36}, Anchor::TopRight}));
    step.activeColor = Color::Hex(0x8fdc52);
    step.inactiveColor = Color::Hex(0xe6c48c);
    return step;
}

// Everything goes into one group, the counterpart of the one from `AddAllClaimed`, so the popup
// can switch the whole view at once.
void AddNextGift(PopupHourlyGift& popup, GameObject& panel) {
    GameObject& group = AddBox(panel, "buttonsClaimGroup");
    popup.buttonsClaimGroup = group;
    GameObject& gift = Bob(AddBox(group, "gift", {{0, 150}}), 4);
    // The gold and the ruby picture share one spot and one size, so they would cover each other if
    // both were shown.
    popup.imgGold = AddPicture(gift, "imgGold", "shop/packs/gold-3", {.size = {200, 170}});
    popup.imgRuby = AddPicture(gift, "imgRuby", "shop/packs/ruby-3", {.size = {200, 170}});
    popup.txtRewardAmount = {
        AddLabel(group, "txtRewardAmount", "", {{0, 44}, {300, 72}}, Font::Money.Sized(58))};

    // Shared by both buttons, so one can take the other's place without any shift in the layout.
    constexpr Spot Place{{0, 128}, {320, 92}, Anchor::Bottom};
    popup.btnClaim = AddButton(group, "btnClaim", Hue::Green, {MulTextCode::accept}, Place);
    popup.btnClaimMore = AddButton(group, "btnClaimMore", Hue::Blue, {MulTextCode::more, Icon::Video}, Place);
    // One handler serves both buttons.
    for (const Ref<Button>& button : {popup.btnClaim, popup.btnClaimMore})
        button->onClick.Connect(popup, &PopupHourlyGift::OnBtnClaimReward);
}

void AddAllClaimed(PopupHourlyGift& popup, GameObject& panel) {
    GameObject& done = AddBox(panel, "allClaimed");
    popup.allClaimed = done;
    Sway(AddPicture(done, "gift", "ui/icons/gift", {{0, 134}, {170, 170}}).Object(), 4);
    AddGlyphPlate(done, "check", Hue::Green, "check", {{72, 70}, {72, 72}});
    // This button only closes the popup; it claims nothing.
    AddButton(done, "btnDismiss", Hue::Green, {"OK"}, {{0, 128}, {240, 92}, Anchor::Bottom})
        .onClick.Connect(popup, &PopupHourlyGift::Hide);
}

void BuildHourlyGift(PopupHourlyGift& popup) {
    GameObject& panel = AddPopupFrame(popup, {560, 640}, MulTextCode::daily_reward_title);
    AddRays(panel, {{0, 130}, {300, 300}});
    AddSparkles(panel, {{0, 140}}, 130);
    // Six cards of 78 with gaps of 3 take up 483 of the 490.
    GameObject& ladder = AddRow(panel, "ladder", {{0, -66}, {490, 104}}, 3);
    // Steps are added in the manager's order, so a step's index in `breadcrumb` is also that of
    // its gift.
    for (const HourlyGiftReward& gift : Resolve<IManagerDailyReward>().GetHourlyGiftsDetails())
        popup.breadcrumb.emplace_back(AddStep(ladder, gift.token));
    AddNextGift(popup, panel);
    AddAllClaimed(popup, panel);

    const Font font = Font::Ink.Sized(24);
    // The caption is aligned right and ends at -90 + 110 = 20, and the time is aligned left and
    // starts at 98 - 70 = 28. They read as one line with a gap of 8, however long the translated
    // words are.
    popup.txtRenew = AddLabel(panel, "txtRenew", MulTextCode::daily_reward_comeback,
                              {{-90, 58}, {220, 34}, Anchor::Bottom}, font.Aligned(TextAlign::Right));
    popup.txtTime = AddLabel(panel, "txtTime", "", {{98, 58}, {140, 34}, Anchor::Bottom},
                             font.Aligned(TextAlign::Left).Colored(Palette::Red));
}

void AddBenefits(GameObject& panel) {
    constexpr std::pair<const char*, MulTextCode> Benefits[] = {
        {Icon::GoldBar, MulTextCode::vip_benefit_0},
        {Icon::Ticket, MulTextCode::vip_benefit_1},
        {"ui/icons/miners", MulTextCode::vip_benefit_2},
        {"ui/icons/no-ads", MulTextCode::vip_benefit_3}};
    // Four lines of 60 with three gaps of 6 need 258 of the 260, so a fifth benefit needs a taller
    // list.
    GameObject& list = AddColumn(panel, "benefits", {{0, -46}, {450, 260}}, 6);
    for (const auto& [icon, words] : Benefits) {
        GameObject& line = AddPicture(list, "benefit", "ui/kit/inset", {.size = {450, 60}}).Object();
        AddPicture(line, "icon", icon, {{40, 1}, {52, 52}, Anchor::Left});
        // The icon is centred at 40 and 52 wide, so it ends at 66 and the left margin of 80 keeps
        // the words clear of it.
        AddLabel(line, "txtBenefit", words, Fill({80, 6, 14, 6}),
                 Font::Ink.Sized(25).Aligned(TextAlign::Left));
    }
}

void BuildVipCard(PopupVipCard& popup) {
    GameObject& panel = AddPopupFrame(popup, {540, 760}, "VIP");
    AddGlow(panel, {{0, 200}, {480, 290}});
    Sway(AddPicture(panel, "card", "shop/packs/vip-card", {{0, 198}}).Object(), 3, 3);
    AddSparkles(panel, {{0, 200}}, 160);
    AddBenefits(panel);
    // The text starts empty, and the popup gets the label as well as the button so that it can set
    // the words itself.
    popup.btnClaim = AddButton(panel, "btnClaim", Hue::Green, {""}, {{0, 144}, {360, 90}, Anchor::Bottom});
    popup.txtClaim = NameLabel(*popup.btnClaim, "txtClaim");
    AddLabel(panel, "txtFooter", MulTextCode::vip_footer, {{0, 68}, {420, 54}, Anchor::Bottom},
             Font::Body.Sized(20));
}

Currency CurrencyOf(PurchasableCategory category) {
    switch (category) {
    case PurchasableCategory::Gold:
        return Currency::Gold;
    case PurchasableCategory::Ruby:
        return Currency::Ruby;
    default:
        // Whatever is neither gold nor rubies counts as `Ads`, the currency of the card without a
        // number in `AddOfferContents`.
        return Currency::Ads;
    }
}

// Cards and rewards are both keyed by currency, which is what lets an amount find its card. A
// currency added to one list needs an entry in the other.
void AddOfferContents(PopupOffer& popup, GameObject& panel) {
    // Three cards of 144 with two gaps of 10 make 452, which fits the width of 460.
    GameObject& row = AddRow(panel, "contents", {{0, -96}, {460, 160}}, 10);
    for (const auto& [currency, picture] :
         {std::pair{Currency::Gold, "shop/packs/gold-5"}, std::pair{Currency::Ruby, "shop/packs/ruby-4"}}) {
        GameObject& card = AddPicture(row, "container", "ui/kit/card-gold", {.size = {144, 160}}).Object();
        AddPicture(card, "picture", picture, {{0, 22}, {112, 96}});
        popup.itemContainers.push_back(
            {currency, card, AddLabel(card, "txtAmount", "", {{0, -44}, {120, 44}}, Font::Light.Sized(34))});
    }
    GameObject& noAds = AddPicture(row, "container", "ui/kit/card-gold", {.size = {144, 160}}).Object();
    AddPicture(noAds, "picture", "ui/icons/no-ads", {{0, 2}, {104, 104}});
    // The empty last field stands for the label, as this card has no amount to show.
    popup.itemContainers.push_back({Currency::Ads, noAds, {}});

    // The package has to be in the shipped database, because the result is dereferenced at once.
    for (const PackageData& grant :
         PurchasableDatabase::Shipped().FindIapPackage(IapIds::OfferPack1)->packageData)
        popup.rewardsDetails.push_back({CurrencyOf(grant.category), grant.sellingAmount});
}

void BuildOffer(PopupOffer& popup) {
    GameObject& panel = AddPopupFrame(popup, {540, 560}, MulTextCode::beginner_offer);
    AddRays(panel, {{0, 124}, {260, 260}});
    Bob(AddPicture(panel, "gift", "shop/packs/gift-open", {{0, 126}, {180, 152}}).Object(), 4);
    // The label is stored with the code of its text and starts out empty.
    popup.textConfigs = {{AddLabel(panel, "txtSlogan", "", {{0, 18}, {440, 44}}, Font::Ink.Sized(30)),
                          MulTextCode::this_sale_just_for_you}};
    AddOfferContents(popup, panel);
    popup.txtTimeLeft = AddLabel(panel, "txtTimeLeft", "", {{0, 68}, {420, 40}, Anchor::Bottom},
                                 Font::Ink.Colored(Palette::Red));
}

} // namespace

// `PopupTemplate` is given just the builder, whose parameter names the popup's class.
Prefab HourlyGiftPopup() {
    return PopupTemplate(BuildHourlyGift);
}

Prefab VipCardPopup() {
    return PopupTemplate(BuildVipCard);
}

Prefab OfferPopup() {
    return PopupTemplate(BuildOffer);
}

} // namespace content
