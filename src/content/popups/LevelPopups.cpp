/*
 * Builds the widget trees of the pause menu and of the offer to continue when time is up.
 * PausePopup and ContinuePopup each hand a builder to PopupTemplate, and the builder receives the
 * popup component it has to fill. A builder lays out a framed panel, connects the buttons to the
 * popup's own handlers and stores in the popup's fields the widgets that the popup works with
 * later.
 */
#include "content/popups/LevelPopups.h"

#include "Game/UI/Popups/PopupContinue.h"
#include "Game/UI/Popups/PopupPause.h"
#include "content/kit/Kit.h"

namespace content {
namespace {

void BuildPause(PopupPause& popup) {
    GameObject& panel = AddPopupFrame(popup, {480, 560}, MulTextCode::relax);
    GameObject& toggles = AddPicture(panel, "toggles", "ui/kit/inset", {{0, 132}, {360, 124}}).Object();
    AddSoundToggles(AddRow(toggles, "row", Fill(), 44), popup);

    constexpr Vec2 Size{360, 82};
    // Three entries of 82 and two gaps of 12 take 270 of the column's 290, so a fourth entry needs
    // a taller column.
    GameObject& choices = AddColumn(panel, "choices", {{0, -90}, {360, 290}}, 12);
    AddButton(choices, "btnResume", Hue::Green, {MulTextCode::resume, "ui/glyphs/play"}, {.size = Size})
        .onClick.Connect(popup, &PopupPause::Hide);
    // btnNext and nextLocked both fill this one box and carry the same text, so they are two
    // states of one entry. Neither is hidden here; the popup gets both.
    GameObject& next = AddBox(choices, "next", {.size = Size});
    popup.btnNext =
        AddButton(next, "btnNext", Hue::Gold, {MulTextCode::level_completed, "ui/glyphs/next"}, Fill());
    popup.nextLocked =
        AddPlate(next, "nextLocked", Hue::Gray, {MulTextCode::level_completed, "ui/glyphs/lock"}, Fill());
    popup.btnNext->onClick.Connect(popup, &PopupPause::OnBtnNextPressed);
    AddButton(choices, "btnMenu", Hue::Blue, {MulTextCode::back_to_menu, "ui/glyphs/home"}, {.size = Size})
        .onClick.Connect(popup, &PopupPause::OnBtnMenuPressed);
}

/// The time is up, and yet the next level is within reach.
void AddContinuePicture(GameObject& panel) {
    GameObject& picture = AddBox(panel, "picture", {{0, 142}});
    AddRays(picture, {{104, 0}, {230, 230}});
    Sway(AddPicture(picture, "stopwatch", "ui/icons/stopwatch", {{-128, 0}, {112, 112}}).Object(), 9, 0.5f);
    Pulse(AddPicture(picture, "arrow", "ui/glyphs/next", {{-28, -4}, {56, 56}}).Object(), 1.2f);
    AddPicture(picture, "cart", "boards/boards/win", {{104, 6}, {184, 135}});

    // Read once, while the popup is being built. A levelIndex of 4 makes the label below "Level
    // 5".
    const LevelPlayData& run = Resolve<IDatabaseManager>().LevelData();
    AddLabel(picture, "txtTimeLeft", "0:00", {{-128, -80}, {130, 40}},
             Font::Ink.Sized(30).Colored(Palette::Red));
    AddLabel(picture, "txtNextLevel", fmt::format("Level {}", run.levelIndex + 1), {{104, -80}, {190, 40}},
             Font::Ink.Sized(30));
}

void BuildContinue(PopupContinue& popup) {
    popup.opensByItself = true;
    GameObject& panel = AddPopupFrame(popup, {500, 610}, MulTextCode::resume);
    AddContinuePicture(panel);

    constexpr Vec2 Size{340, 86};
    GameObject& choices = AddColumn(panel, "choices", {{0, -122}, {340, 290}}, 12);
    // The "1" is just a starting text: txtCost keeps the button's label so that the cost can be
    // written later.
    popup.btnRuby = AddButton(choices, "btnRuby", Hue::Green, {"1", Icon::Ruby}, {.size = Size});
    popup.btnRuby->onClick.Connect(popup, &PopupContinue::OnBtnHearthPressed);
    popup.txtCost = NameLabel(*popup.btnRuby, "txtCost");
    popup.btnAd = AddButton(choices, "btnAd", Hue::Blue, {MulTextCode::free, Icon::Video}, {.size = Size});
    popup.btnAd->onClick.Connect(popup, &PopupContinue::OnBtnAdsPressed);
    // Giving up has no handler of its own. It hides the popup, so whatever follows has to come
    // from Hide.
    AddButton(choices, "btnSurrender", Hue::Red, {MulTextCode::game_over, "ui/glyphs/flag"},
              {.size = {260, 68}})
        .onClick.Connect(popup, &PopupContinue::Hide);

    popup.txtRuby = AddPriceTag(panel, "txtRuby", Icon::Ruby, {{0, -38}, {160, 50}, Anchor::Bottom});
}

} // namespace

Prefab PausePopup() {
    return PopupTemplate(BuildPause);
}

Prefab ContinuePopup() {
    return PopupTemplate(BuildContinue);
}

} // namespace content
