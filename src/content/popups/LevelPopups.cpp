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
    GameObject& choices = AddColumn(panel, "choices", {{0, -90}, {360, 290}}, 12);
    AddButton(choices, "btnResume", Hue::Green, {MulTextCode::resume, "ui/glyphs/play"}, {.size = Size})
        .onClick.Connect(popup, &PopupPause::Hide);
    popup.btnNext = AddButton(choices, "btnNext", Hue::Gold, {MulTextCode::level_completed, "ui/glyphs/next"},
                              {.size = Size});
    popup.btnNext->onClick.Connect(popup, &PopupPause::OnBtnNextPressed);
    AddButton(choices, "btnMenu", Hue::Blue, {MulTextCode::back_to_menu, "ui/glyphs/home"}, {.size = Size})
        .onClick.Connect(popup, &PopupPause::OnBtnMenuPressed);
}

/// The time is up, and yet the mine goes on.
void AddContinuePicture(GameObject& panel) {
    GameObject& picture = AddBox(panel, "picture", {{0, 130}});
    AddRays(picture, {{112, 0}, {230, 230}});
    Sway(AddPicture(picture, "stopwatch", "ui/icons/stopwatch", {{-135, 0}, {112, 112}}).Object(), 9, 0.5f);
    Pulse(AddPicture(picture, "arrow", "ui/glyphs/next", {{-32, -2}, {56, 56}}).Object(), 1.2f);
    AddPicture(picture, "cart", "boards/boards/win", {{108, 4}, {204, 150}});
}

void BuildContinue(PopupContinue& popup) {
    GameObject& panel = AddPopupFrame(popup, {500, 580}, MulTextCode::resume);
    AddContinuePicture(panel);

    constexpr Vec2 Size{340, 86};
    GameObject& choices = AddColumn(panel, "choices", {{0, -106}, {340, 290}}, 12);
    popup.btnRuby = AddButton(choices, "btnRuby", Hue::Green, {"1", Icon::Ruby}, {.size = Size});
    popup.btnRuby->onClick.Connect(popup, &PopupContinue::OnBtnHearthPressed);
    popup.txtCost = NameLabel(*popup.btnRuby, "txtCost");
    popup.btnAd = AddButton(choices, "btnAd", Hue::Blue, {MulTextCode::free, Icon::Video}, {.size = Size});
    popup.btnAd->onClick.Connect(popup, &PopupContinue::OnBtnAdsPressed);
    AddButton(choices, "btnSurrender", Hue::Red, {MulTextCode::game_over, "ui/glyphs/flag"},
              {.size = {260, 68}})
        .onClick.Connect(popup, &PopupContinue::Hide);

    popup.txtRuby = AddPriceTag(panel, "txtRuby", Icon::Ruby, {{0, 66}, {160, 50}, Anchor::Top});
}

} // namespace

Prefab PausePopup() {
    return PopupTemplate(BuildPause);
}

Prefab ContinuePopup() {
    return PopupTemplate(BuildContinue);
}

} // namespace content
