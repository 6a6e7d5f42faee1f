/*
 * Builds the instruction popup: five pages that lie on top of each other in one panel, with a
 * single button to move on. `BuildInstruction` makes a box for each entry of `Pages`, lets that
 * page's function fill it, and adds the dots. The throwing and dynamite pages imitate a level with
 * interface pictures and simple looping motions. The page of values reads "Data/Items", the table
 * that the item templates use too, so its numbers follow the game's data.
 */
#include "Game/Configs/JsonResource.h"
#include "Game/UI/Popups/SettingsPopups.h"
#include "content/Miners.h"
#include "content/kit/Kit.h"
#include "content/popups/SettingsPopups.h"
#include "engine/ui/Canvas.h"

#include <nlohmann/json.hpp>

namespace content {
namespace {

// Page contents are sized from this, and the grid of treasures is a close fit, so check its
// columns when changing it.
constexpr float PageWidth = 476;

void AddHeading(GameObject& page, MulTextCode words) {
    AddLabel(page, "txtHeading", words, {{0, -22}, {PageWidth - 20, 40}, Anchor::Top}, Font::Ink.Sized(28));
}

struct Note {
    const char* picture;
    MulTextCode words;
};

/// Pictures with a sentence each, up from the bottom of the page to `height`.
void AddNotes(GameObject& page, float height, std::initializer_list<Note> notes) {
    constexpr float Gap = 6;
    // Shares the height out so that notes and gaps fill it exactly: for 164 and two notes, 170 / 2
    // - 6 = 79 each, and 79 * 2 + 6 = 164. The list must not be empty, since its size is the
    // divisor.
    const float each = (height + Gap) / static_cast<float>(notes.size()) - Gap;
    GameObject& list = AddColumn(page, "notes", {{0, height / 2}, {PageWidth, height}, Anchor::Bottom}, Gap);
    for (const Note& note : notes) {
        GameObject& line = AddPicture(list, "note", "ui/kit/inset", {.size = {PageWidth, each}}).Object();
        // Leaves 8 above and below, up to a side of 100: a line of 79 gets a picture of 63, one of
        // 137 gets 100. At most it ends at 62 + 50 = 112, before the words start at 122.
        AddPicture(line, "picture", note.picture, {{62, 0}, Vec2(std::min(each - 16, 100.f)), Anchor::Left});
        AddLabel(line, "txtNote", note.words, Fill({122, 8, 14, 8}),
                 Font::Body.Sized(22).Aligned(TextAlign::Left));
    }
}

// References into the page that `AddDemo` fills, so that callers can add to the window or to the
// rope.
struct Demo {
    GameObject& field;
    GameObject& rope;
};

/// A window on a level, with the miner and a rope of this length that hangs from his winch.
Demo AddDemo(GameObject& page, float ropeLength) {
    constexpr Vec2 Axle{0, 82};
    // Reaches from 50 to 446 below the top of the page. Notes 164 high on a page of 616 begin at
    // 452, which leaves 6 between them.
    GameObject& border =
        AddPicture(page, "demo", "ui/kit/well", {{0, -248}, {PageWidth, 396}, Anchor::Top}).Object();
    GameObject& field = AddBox(border, "field", Fill({6, 6, 6, 6}));
    // The backdrop is far larger than the field, and without the mask it would spill over the
    // page.
    field.Add<RectMask>();
    AddPicture(field, "ground", "backdrops/level-yellow", {{0, -160}, {640, 800}});
    AddPicture(field, "platform", "world/rig/platform", {{10, 52}, {198, 46}});
    AddMinerFigure(field, "miner", {{22, 64}}, 0.6f);
    // An empty box on the axle: turning it swings the strand, and all that is hung on it, about
    // the winch.
    GameObject& rope = AddBox(field, "rope", {Axle});
    // The outline is 6 wide and the strand over it 3, so 1.5 of the dark colour shows on either
    // side. Both are centred at half the length, so they run from the axle to the rope's end.
    AddTint(rope, "edge", Palette::Outline, {{0, -ropeLength / 2}, {6, ropeLength}});
    AddTint(rope, "strand", Color::Hex(0xe2c084), {{0, -ropeLength / 2}, {3, ropeLength}});
    return {field, rope};
}

void AddClaw(GameObject& rope, float ropeLength) {
    for (const char* part : {"world/rig/claw-left", "world/rig/claw-right", "world/rig/claw-hub"}) {
        GameObject& piece = AddPicture(rope, "claw", part, {{0, -ropeLength}}).Object();
        const Rect bounds = Sprite(part).Info().bounds;
        // Moves the pivot from the middle of the picture to the sprite's own origin, so that the
        // parts meet correctly at the rope's end. Bounds that start at -2 and are 8 wide give a
        // pivot of 2 / 8 = 0.25.
        RectTransform::Of(piece).pivot = -bounds.min / bounds.Size();
    }
}

void AddTappingHand(GameObject& field, Vec2 target) {
    // The glow is centred on the target, while the hand is set off to the lower right so that it
    // points there. Both get the same 0.9, which keeps them in step.
    Pulse(AddGlow(field, {target, {110, 110}}, Palette::White).Object(), 1.4f, 0.9f);
    Bob(AddPicture(field, "hand", "ui/kit/hand", {target + Vec2(22, -34), {84, 84}}).Object(), 7, 0.9f);
}

void BuildThrowPage(GameObject& page) {
    constexpr float Rope = 84;
    AddHeading(page, MulTextCode::tap_below_to_shoot_the_claw);
    const Demo demo = AddDemo(page, Rope);
    AddClaw(demo.rope, Rope);
    // Sways the rope's box, so the claw added to it swings along.
    Sway(demo.rope, 55, 3);
    AddPicture(demo.field, "item", "world/items/gold500", {{-150, -112}});
    AddPicture(demo.field, "item", "world/items/gold100", {{176, -34}});
    AddPicture(demo.field, "item", "world/items/stone", {{-186, -8}});
    AddPicture(demo.field, "item", "world/items/diamond", {{168, -146}});
    AddTappingHand(demo.field, {14, -104});
    AddNotes(page, 164, {{"ui/icons/stopwatch", MulTextCode::hint_0}, {Icon::Money, MulTextCode::hint_9}});
}

void BuildDynamitePage(GameObject& page) {
    constexpr float Rope = 170;
    AddHeading(page, MulTextCode::tap_dynamite_area_to_throw);
    const Demo demo = AddDemo(page, Rope);
    demo.rope.SetLocalRotation(-32);
    // Added before the claw, so the jaws are drawn over the rock. Hanging from the rope, it tilts
    // by the same -32 degrees.
    AddPicture(demo.rope, "item", "world/items/rock", {{0, -Rope - 50}});
    AddClaw(demo.rope, Rope);
    Pulse(AddPicture(demo.rope, "blast", "world/effects/fireball", {{34, -Rope - 60}, {80, 80}}).Object(),
          1.3f, 0.9f);
    AddPicture(demo.field, "item", "world/items/gold250", {{20, -132}});
    AddTappingHand(demo.field, {150, -70});
    AddPicture(demo.field, "dynamite", "ui/icons/dynamite", {{142, -44}});
    AddNotes(page, 164,
             {{"world/items/rock", MulTextCode::hint_7}, {"world/items/tnt", MulTextCode::hint_4}});
}

struct Treasure {
    ItemTag tag;
    const char* picture;
    float size;
};

// In the order in which the cards appear. Each tag must have a row in "Data/Items", and the size
// is the side of the picture on the card.
constexpr Treasure Treasures[] = {
    {ItemTag::Gold50, "world/items/gold50", 38},   {ItemTag::Gold100, "world/items/gold100", 50},
    {ItemTag::Gold250, "world/items/gold250", 64}, {ItemTag::Gold500, "world/items/gold500", 80},
    {ItemTag::Diamond, "world/items/diamond", 54}, {ItemTag::TreasuryBag, "world/items/bag", 66},
    {ItemTag::Stone, "world/items/stone", 52},     {ItemTag::Rock, "world/items/rock", 76},
    {ItemTag::Skull, "world/items/skull", 56},     {ItemTag::Bone, "world/items/bone", 68},
    {ItemTag::Mouse, "world/mouse/idle", 76},      {ItemTag::MouseDiamond, "world/mouse/idle", 76},
};

void AddTreasure(GameObject& grid, const Treasure& treasure, const nlohmann::json& stats) {
    GameObject& card = AddPicture(grid, std::string(NameOf(treasure.tag)), "ui/kit/inset").Object();
    AddPicture(card, "picture", treasure.picture, {{0, 32}, Vec2(treasure.size)});
    // Both kinds of mouse use the same picture, and the small diamond on top tells them apart.
    if (treasure.tag == ItemTag::MouseDiamond)
        AddPicture(card, "load", "world/items/diamond", {{-4, 54}, {36, 36}});
    const int value = stats.at("value");
    // A value of 250 reads "$250", while zero or less shows as a question mark.
    AddLabel(card, "txtValue", value > 0 ? fmt::format("${}", value) : "?", {{0, -22}, {108, 34}},
             Font::Ink.Sized(29).Colored(Color::Hex(0x2c7418)));
    // Reads the weight as a whole number, so a fraction would be dropped: 2.5 would show as 2.
    const Label& weight =
        AddCaption(card, "txtWeight", {std::to_string(stats.at("weight").get<int>()), "ui/glyphs/weight"},
                   {{0, -54}, {100, 28}}, Font::Ink.Sized(23));
    IconOf(weight).color = Color::Hex(0x77748a);
}

void BuildValuesPage(GameObject& page) {
    AddHeading(page, MulTextCode::value_of_objects);
    const nlohmann::json table = LoadJsonResource("Data/Items");
    // Four columns of 115 with three gaps of 5 take 475 of the 476, so the twelve cards form three
    // rows. The margins leave 50 for the heading and 90 for the note, which is 82 high.
    GameObject& grid = AddGrid(page, "treasures", Fill({0, 50, 0, 90}), {115, 156}, {5, 5});
    // Throws if a treasure's name is not in the table.
    for (const Treasure& treasure : Treasures)
        AddTreasure(grid, treasure, table.at(std::string(NameOf(treasure.tag))));
    AddNotes(page, 82, {{"world/items/bag", MulTextCode::hint_5}});
}

void BuildToolsPage(GameObject& page) {
    AddHeading(page, MulTextCode::shop_tips);
    // 566 is the page's height of 616 less the 50 that the heading takes.
    AddNotes(page, 566,
             {{"ui/boosters/dynamite", MulTextCode::dynamite_desc},
              {"ui/boosters/strength", MulTextCode::strength_desc},
              {"ui/boosters/watch", MulTextCode::pocket_watch_info},
              {"ui/icons/shop", MulTextCode::hint_8}});
}

void BuildCharmsPage(GameObject& page) {
    AddHeading(page, MulTextCode::shop_tips);
    AddNotes(page, 566,
             {{"ui/boosters/diamond", MulTextCode::diamond_polish_desc},
              {"ui/boosters/rock", MulTextCode::rock_desc},
              {"ui/boosters/lucky", MulTextCode::lucky_clover_desc},
              {"ui/boosters/miner", MulTextCode::miner_bag_desc}});
}

void BuildInstruction(PopupInstruction& popup) {
    // The order here is the order of the pages in `popup.tips` and of the dots.
    constexpr std::array Pages{BuildThrowPage, BuildValuesPage, BuildDynamitePage, BuildToolsPage,
                               BuildCharmsPage};
    GameObject& panel = AddPopupFrame(popup, {560, 820}, MulTextCode::instruction);
    for (const auto build : Pages) {
        // All pages get the same place, so the popup has to show one at a time.
        GameObject& page = AddBox(panel, "tips", {{0, 28}, {PageWidth, 616}});
        popup.tips.emplace_back(page);
        build(page);
        // Hangs 48 below the page, about level with the button to its right. Five dots of 24 with
        // gaps of 12 take 168 of the 200.
        GameObject& dots = AddRow(page, "dots", {{-110, -48}, {200, 20}, Anchor::Bottom}, 12);
        // Each page has its own full row, in which the dot whose function matches the page's is
        // lit. A function listed twice would light two dots.
        for (const auto other : Pages)
            AddPicture(dots, "dot", other == build ? "ui/kit/dot-on" : "ui/kit/dot-off", {.size = {24, 24}});
    }
    // Belongs to the panel and not to a page, so it stays when the page changes.
    AddButton(panel, "btnNext", Hue::Green, {.icon = "ui/glyphs/next"},
              {{130, 80}, {200, 76}, Anchor::Bottom})
        .onClick.Connect(popup, &PopupInstruction::OnButtonNextPressed);
}

} // namespace

Prefab InstructionPopup() {
    return PopupTemplate(BuildInstruction);
}

} // namespace content
