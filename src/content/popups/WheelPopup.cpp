/*
 * Builds the lucky wheel popup: a strip of nine prize cards behind a masked window, a frame with
 * blinking bulbs and a needle, then the ticket count, spin buttons and free ticket label.
 * BuildWheel calls the Add functions in turn, and they store the widgets in the fields of one
 * PopupLuckyWheel. Turning the strip and choosing a prize are not done here; the buttons only pass
 * their clicks to the popup's methods. Later children lie over earlier ones, so the order of the
 * calls is also the layering.
 */
#include "Game/Configs/GameConfigs.h"
#include "Game/UI/Popups/PopupLuckyWheel.h"
#include "content/Miners.h"
#include "content/kit/Kit.h"
#include "content/popups/GiftPopups.h"
#include "engine/animation/Clip.h"
#include "engine/ui/Canvas.h"

namespace content {
namespace {

constexpr Vec2 CardSize{132, 180};
constexpr int CardCount = 9;
constexpr Vec2 FrameSize{516, 250};

struct Prize {
    // The popup field that receives the card, as a pointer to member, so that one table can fill
    // nine different fields.
    Ref<Image> PopupLuckyWheel::* card;
    const char* name;
    // Null for the miner's card, which gets a skeleton figure instead; its amount is null too and
    // is not read.
    const char* picture;
    const char* amount;
    Color color;
};

constexpr Color Purple = Color::Hex(0xb37cf2);
constexpr Color Sky = Color::Hex(0x5cc4f7);
constexpr Color Lime = Color::Hex(0x8fdc52);
constexpr Color Amber = Color::Hex(0xffb52e);

/// From left to right. The miner is in the middle, under the needle, when the wheel opens.
constexpr Prize Prizes[CardCount] = {
    {&PopupLuckyWheel::ruby1, "ruby1", "shop/packs/ruby-1", "1", Sky},
    {&PopupLuckyWheel::gold10, "gold10", "shop/packs/gold-2", "10", Lime},
    {&PopupLuckyWheel::ticket1, "ticket1", Icon::Ticket, "1", Amber},
    {&PopupLuckyWheel::ruby10, "ruby10", "shop/packs/ruby-5", "10", Sky},
    {&PopupLuckyWheel::miner1, "miner1", nullptr, nullptr, Purple},
    {&PopupLuckyWheel::gold50, "gold50", "shop/packs/gold-5", "50", Lime},
    {&PopupLuckyWheel::ruby2, "ruby2", "shop/packs/ruby-2", "2", Sky},
    {&PopupLuckyWheel::gold5, "gold5", "shop/packs/gold-1", "5", Lime},
    {&PopupLuckyWheel::ruby5, "ruby5", "shop/packs/ruby-3", "5", Purple},
};

void AddCard(PopupLuckyWheel& popup, GameObject& strip, const Prize& prize, float left) {
    Image& card = AddPicture(strip, prize.name, "shop/packs/wheel-card", {{left, 0}, CardSize, Anchor::Left});
    card.color = prize.color;
    popup.*prize.card = card;
    GameObject& face = card.Object();
    // With the pivot on the left edge, left is where the card begins. The miner, at index 4, runs
    // from 528 to 660, so its middle is 594, half of the strip's 1188.
    RectTransform::Of(face).pivot = Anchor::Left;
    if (prize.picture) {
        AddPicture(face, "picture", prize.picture, {{0, 16}, {112, 96}});
        AddLabel(face, "txtAmount", prize.amount, {{0, -54}, {110, 48}}, Font::Light.Sized(38));
    } else {
        popup.minerSkeletonGraphic = AddMinerFigure(face, "minerSkeletonGraphic", {{0, -66}}, 0.64f);
    }
}

/// Two sets of bulbs that light up in turn.
void AddBulbs(GameObject& frame) {
    constexpr float Seconds = 0.8f;
    constexpr Color Dark = Color::Hex(0xb9652e);
    Clip chase = Clip::Loop(Seconds);
    for (const float y : {-1.f, 1.f})
        for (int place = -5; place <= 5; ++place) {
            // Eleven bulbs a row, from x -200 to 200, in rows at y -107 and 107 (half of 250, less
            // 18).
            const Vec2 at{static_cast<float>(place) * 40, y * (FrameSize.y / 2 - 18)};
            Image& bulb = AddPicture(frame, "bulb", "ui/kit/bulb", {at});
            // An odd negative place leaves -1, not 1, so the test is against 0; neighbours then
            // always start on opposite colors.
            chase.Frames(bulb, bulb.color,
                         place % 2 == 0 ? std::vector{Palette::White, Dark}
                                        : std::vector{Dark, Palette::White});
        }
    // One clip drives both rows and keeps them in step; it is moved away only once the loops have
    // added every bulb.
    frame.Add<ClipPlayer>(std::move(chase));
}

void AddMachine(PopupLuckyWheel& popup, GameObject& panel) {
    GameObject& machine = AddBox(panel, "machine", {{0, 60}, FrameSize});
    GameObject& window = AddTint(machine, "window", Palette::Outline, Fill({20, 20, 20, 20})).Object();
    // The window is 476 wide after its margins, so the mask lets about three and a half cards
    // show.
    window.Add<RectMask>();
    GameObject& strip = AddBox(window, "strip", {.size = {CardSize.x * CardCount, CardSize.y}});
    // exchange passes the old offset and steps to the next: 0, 132, 264 and so on.
    for (float left = 0; const Prize& prize : Prizes)
        AddCard(popup, strip, prize, std::exchange(left, left + CardSize.x));
    AddBulbs(AddPicture(machine, "frame", "shop/packs/wheel-frame", Fill()).Object());
    AddPicture(machine, "needle", "ui/kit/needle", {{0, -14}, {58, 72}, Anchor::Top});
}

void AddSpinButtons(PopupLuckyWheel& popup, GameObject& panel) {
    // The two 226 buttons and the gap take 468 of the 480; all three buttons would need 784.
    GameObject& row = AddRow(panel, "buttons", {{0, 128}, {480, 92}, Anchor::Bottom}, 16);
    popup.btnSpin =
        AddButton(row, "btnSpin", Hue::Green, {MulTextCode::spin, Icon::Ticket}, {.size = {300, 92}});
    popup.btnSpin->onClick.Connect(popup, &PopupLuckyWheel::OnBtnSpin);
    popup.btnSpinByAd =
        AddButton(row, "btnSpinByAd", Hue::Blue, {MulTextCode::spin, Icon::Video}, {.size = {226, 92}});
    popup.btnSpinByAd->onClick.Connect(popup, &PopupLuckyWheel::OnBtnSpinByAdPressed);
    popup.btnSpinByRuby =
        AddButton(row, "btnSpinByRuby", Hue::Green, {std::to_string(Rewards::LuckySpinRubyCost), Icon::Ruby},
                  {.size = {226, 92}});
    popup.btnSpinByRuby->onClick.Connect(popup, &PopupLuckyWheel::OnBtnSpinByRubyPressed);
}

void BuildWheel(PopupLuckyWheel& popup) {
    GameObject& panel = AddPopupFrame(popup, {560, 660}, MulTextCode::lucky_wheel_title);
    AddLabel(panel, "txtInfo", MulTextCode::lucky_wheel_info, {{0, -98}, {464, 40}, Anchor::Top},
             Font::Ink.Sized(22));
    AddMachine(popup, panel);
    popup.txtTicket = AddPriceTag(panel, "txtTicket", Icon::Ticket, {{0, -110}, {160, 56}});
    AddSpinButtons(popup, panel);
    popup.txtTimeForFreeTicket = AddLabel(panel, "txtTimeForFreeTicket", "",
                                          {{0, 58}, {440, 34}, Anchor::Bottom}, Font::Ink.Sized(24));
}

} // namespace

Prefab LuckyWheelPopup() {
    return PopupTemplate(BuildWheel);
}

} // namespace content
