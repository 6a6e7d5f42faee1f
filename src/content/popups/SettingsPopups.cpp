/*
 * Builds the settings popup, the language picker and the about popup with its two tabs. Each
 * public function wraps a builder with PopupTemplate; the builder creates the widgets, stores
 * those the popup needs in its fields and connects the buttons. Buttons that open another popup
 * call their handler directly, while those for links, mail and rating go through Debounced. The
 * about popup also runs its own tab handler at the end of the build, so its fields must be
 * complete by then.
 */
#include "content/popups/SettingsPopups.h"

#include "Game/Configs/Settings.h"
#include "Game/UI/Debounced.h"
#include "Game/UI/Effects/EffectButton.h"
#include "Game/UI/Popups/SettingsPopups.h"
#include "content/kit/Kit.h"

namespace content {
namespace {

// Shared by the page buttons in the settings and the buttons in the about popup. Its width of 410
// matches the settings column, so change the two together.
constexpr Vec2 LineSize{410, 78};

void AddToggles(PopupSettings& popup, GameObject& panel) {
    GameObject& inset =
        AddPicture(panel, "toggles", "ui/kit/inset", {{0, -146}, {410, 120}, Anchor::Top}).Object();
    GameObject& row = AddRow(inset, "row", Fill(), 36);
    AddSoundToggles(row, popup);
    GameObject& bell = AddBox(row, "btnNotification", {.size = {88, 88}});
    // Both plates fill the same 88 by 88 box and act as the two faces of one switch. The template
    // starts with the "on" face, as the other is hidden below.
    popup.notifyOn = AddGlyphPlate(bell, "notifyOn", Hue::Blue, "bell-on", Fill());
    popup.notifyOff = AddGlyphPlate(bell, "notifyOff", Hue::Gray, "bell-off", Fill());
    popup.notifyOff->SetActive(false);
    // This has to come before the EffectButton lookup below, because until then the bell is a
    // plain box without that component.
    MakeButton(bell).onClick.Connect(popup, &PopupSettings::OnBtnNotificationPressed);
    // The handler plays the sound itself.
    bell.Get<EffectButton>()->playSound = false;
}

void BuildSettings(PopupSettings& popup) {
    GameObject& panel = AddPopupFrame(popup, {510, 690}, "");
    Sway(AddPicture(panel, "gear", "ui/icons/settings", {{0, -6}, {88, 88}, Anchor::Top}).Object(), 14, 4);
    AddToggles(popup, panel);

    // Three lines of 78 with two gaps of 8 take 250 of the 254 available, so another page button
    // needs more height here.
    GameObject& pages = AddColumn(panel, "pages", {{0, -8}, {410, 254}}, 8);
    AddButton(pages, "btnLanguage", Hue::Blue, {MulTextCode::choose_language, "ui/glyphs/globe"},
              {.size = LineSize})
        .onClick.Connect(popup, &PopupSettings::OnBtnChangeLanguagePressed);
    AddButton(pages, "btnInstruction", Hue::Blue, {MulTextCode::instruction, "ui/glyphs/help"},
              {.size = LineSize})
        .onClick.Connect(popup, &PopupSettings::OnBtnInstructionPressed);
    AddButton(pages, "btnAbout", Hue::Blue, {MulTextCode::about, "ui/glyphs/info"}, {.size = LineSize})
        .onClick.Connect(popup, &PopupSettings::OnBtnAboutPressed);

    AddLabel(panel, "txtRate", MulTextCode::app_rate_question, {{0, 168}, {420, 34}, Anchor::Bottom},
             Font::Ink.Sized(23));
    // The three links fill the row exactly: 3 * 130 + 2 * 10 = 410.
    GameObject& links = AddRow(panel, "links", {{0, 94}, {410, 80}, Anchor::Bottom}, 10);
    constexpr Spot Link{.size = {130, 80}};
    AddButton(links, "btnLike", Hue::Green, {.icon = "ui/glyphs/like"}, Link)
        .onClick.Connect(popup, Debounced([&popup] { popup.OnBtnLikeFanPagePressed(); }));
    AddButton(links, "btnRate", Hue::Gold, {.icon = "ui/glyphs/star"}, Link)
        .onClick.Connect(popup, Debounced([&popup] { popup.OnBtnRatePressed(); }));
    AddButton(links, "btnMoreGame", Hue::Green, {.icon = "ui/glyphs/games"}, Link)
        .onClick.Connect(popup, Debounced([&popup] { popup.OnBtnMoreGamePressed(); }));
}

// Builds one flag with a blank picture and an empty name. Both are filled in for a particular
// language after the flag has been created from flagPrefab.
void BuildFlag(GameObject& flag) {
    RectTransform::Of(flag).SetSize({190, 190});
    AddBox(flag, "picture", {{0, 24}, {170, 119}}).Add<Image>();
    AddLabel(flag, "txtLanguage", "", {{0, -64}, {184, 44}}, Font::Ink.Sized(30));
    MakeButton(flag);
}

void BuildLanguage(PopupLanguage& popup) {
    GameObject& panel = AddPopupFrame(popup, {520, 370}, MulTextCode::choose_language);
    GameObject& inset = AddPicture(panel, "flags", "ui/kit/inset", Fill({44, 88, 44, 50})).Object();
    // The row starts empty. Two flags of 190 with a gap of 14 take 394 of the inset's 432 units,
    // while three would take 598.
    popup.scrollViewContent = AddRow(inset, "scrollViewContent", Fill(), 14);
    popup.flagPrefab = {"flag", BuildFlag};
    // One sprite per language, in the order of the enum, so a sprite's index is the position of
    // its code. A code named "xx" would load "shop/flags/xx".
    for (const LanguageCodes code : EnumValues<LanguageCodes>())
        popup.spriteLanguages.emplace_back(fmt::format("shop/flags/{}", NameOf(code)));
}

Button& AddTab(PopupAbout& popup, GameObject& row, std::string name, std::string_view glyph,
               std::string page) {
    GameObject& tab = AddPicture(row, std::move(name), "ui/kit/tab-normal", {.size = {214, 62}}).Object();
    AddPicture(tab, "glyph", glyph, {{0, -1}, {46, 46}});
    Button& button = MakeButton(tab);
    // The page name is captured by value because the handler outlives this call. It must be a name
    // that OnTabPressed knows, such as the "about" passed at the end of BuildAbout.
    button.onClick.Connect(popup, [&popup, page] { popup.OnTabPressed(page); });
    return button;
}

GameObject& AddAboutPage(PopupAbout& popup, GameObject& sheet) {
    GameObject& page = AddBox(sheet, "aboutContainer");
    AddPicture(page, "logo", "brand/logo", {{0, 120}, {420, 210}});
    popup.txtVersion =
        AddLabel(page, "txtVersion", "", {{0, -8}, {400, 32}}, Font::Ink.Sized(22).Colored(Palette::Wood));
    AddLabel(page, "txtSuggest", MulTextCode::about_suggest, {{0, -72}, {410, 36}}, Font::Ink.Sized(24));
    AddButton(page, "btnEmail", Hue::Green, {MulTextCode::more_mail, "ui/glyphs/mail"}, {{0, -150}, LineSize})
        .onClick.Connect(popup, Debounced([&popup] { popup.OnBtnEmailPressed(); }));
    return page;
}

GameObject& AddLinksPage(PopupAbout& popup, GameObject& sheet) {
    // The sheet is 690 - 146 - 44 = 500 high. Four links with gaps of 14 take 354 of it and a
    // fifth would make 446, but a sixth would need 538.
    GameObject& page = AddColumn(sheet, "moreContainer", Fill(), 14);
    const auto addLink = [&](std::string name, const Caption& caption, const std::string& url) {
        // The handler keeps its own copy of the address, so a later change to the settings does
        // not reach a popup that is already built.
        AddButton(page, std::move(name), Hue::Blue, caption, {.size = LineSize})
            .onClick.Connect(popup, Debounced([&popup, url] { popup.OpenURL(url); }));
    };
    const Settings& settings = Settings::Current();
    addLink("btnWebsite", {MulTextCode::more_website, "ui/glyphs/globe"}, settings.websiteUrl);
    addLink("btnSocial", {MulTextCode::more_facebook, "ui/glyphs/like"}, settings.socialUrl);
    addLink("btnPrivacy", {MulTextCode::privacy_policy, "ui/glyphs/shield"}, settings.privacyUrl);
    addLink("btnTerms", {MulTextCode::term_of_service, "ui/glyphs/scroll"}, settings.termsUrl);
    return page;
}

void BuildAbout(PopupAbout& popup) {
    GameObject& panel = AddPopupFrame(popup, {550, 690}, MulTextCode::about);
    GameObject& tabs = AddRow(panel, "tabs", {{0, -120}, {460, 62}, Anchor::Top}, 6);
    popup.tabAbout = AddTab(popup, tabs, "tabAbout", "ui/glyphs/info", "about");
    popup.tabMore = AddTab(popup, tabs, "tabMore", "ui/glyphs/link", "more");
    popup.lightTab = Sprite("ui/kit/tab-active");
    popup.normalTab = Sprite("ui/kit/tab-normal");
    // The tabs end 151 below the panel's top and the sheet starts at 146, so the two overlap by 5
    // and look joined.
    GameObject& sheet = AddPicture(panel, "sheet", "ui/kit/card", Fill({40, 146, 40, 44})).Object();
    popup.aboutContainer = AddAboutPage(popup, sheet);
    popup.moreContainer = AddLinksPage(popup, sheet);
    // Must stay last: it opens the first tab through the normal handler, which works on the tabs,
    // sprites and containers assigned above.
    popup.OnTabPressed("about");
}

} // namespace

Prefab SettingsPopup() {
    return PopupTemplate(BuildSettings);
}

Prefab LanguagePopup() {
    return PopupTemplate(BuildLanguage);
}

Prefab AboutPopup() {
    return PopupTemplate(BuildAbout);
}

} // namespace content
