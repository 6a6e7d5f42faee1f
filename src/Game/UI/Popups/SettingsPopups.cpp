/*
 * Handles the buttons of the settings popup and of the language, about and instruction popups.
 * Language and instruction take the place of the settings, while about opens without hiding them.
 * The language list builds one flag per sprite, and the sprite's name alone decides which language
 * a press selects.
 */
#include "Game/UI/Popups/SettingsPopups.h"

#include "Game/Configs/Settings.h"
#include "Game/Helper/Helpers.h"
#include "Game/UI/Popups/Popup.h"
#include "engine/core/Engine.h"
#include "framework/platform/Platform.h"

namespace Game {

void PopupSettings::OnBtnChangeLanguagePressed() {
    Hide();
    Popup::Create<PopupLanguage>().Show();
}

void PopupSettings::OnBtnInstructionPressed() {
    Hide();
    Popup::Create<PopupInstruction>().Show();
}

void PopupSettings::OnBtnAboutPressed() {
    Popup::Create<PopupAbout>().Show();
}

void PopupSettings::OnBtnMoreGamePressed() {
    GeneralHelper::GoToAppStore();
}

void PopupSettings::OnBtnLikeFanPagePressed() {
    GeneralHelper::GoToFacebookPage();
}

void PopupSettings::OnBtnRatePressed() {
    GeneralHelper::GoToAppStore();
}

void PopupSettings::OnBtnNotificationPressed() {
    _managerSound->PlaySfx(AudioFileName::BtnPressed);
    // Each icon flips its own state, so the two have to start out opposite to stay so.
    notifyOn->SetActive(!notifyOn->IsActive());
    notifyOff->SetActive(!notifyOff->IsActive());
}

void PopupLanguage::AddFlag() {
    for (const Sprite& picture : spriteLanguages) {
        GameObject& flag = Instantiate(flagPrefab, *scrollViewContent);
        // `BindFlag` reads the language back from this name, so it has to be set first.
        flag.SetName(std::string(picture.ShortName()));
        flag.GetInChildren<Image>()->sprite = picture;
        BindFlag(flag);
    }
}

void PopupLanguage::BindFlag(const GameObject& flag) {
    const std::optional<LanguageCodes> code = ParseEnum<LanguageCodes>(flag.Name());
    // The flag stays in the list with its picture, but gets no title and no click handler.
    if (!code) {
        Log::Error("Cannot parse language {}. Incorrect flag name.", flag.Name());
        return;
    }
    flag.GetInChildren<Label>()->SetText(_managerLanguages->GetLanguageTitle(*code));
    flag.GetInChildren<Button>()->onClick.Connect(*this, [this, code] { OnChangeLanguage(*code); });
}

void PopupLanguage::OnChangeLanguage(LanguageCodes languageCode) {
    _managerLanguages->OnChangeLanguages(languageCode);
}

void PopupAbout::OnCreate() {
    txtVersion->SetText(
        fmt::format("Build {} Code {}", Platform::GetVersionName(), Platform::GetVersionCode()));
}

void PopupAbout::OpenURL(const std::string& url) {
    OpenUrl(url);
}

void PopupAbout::OnBtnEmailPressed() {
    Platform::SendMail(Settings::Current().feedbackMail, "Vantrelo", "...");
}

void PopupAbout::OnTabPressed(std::string_view tabName) {
    const bool about = tabName == "about";
    tabAbout->Object().Get<Image>()->sprite = about ? lightTab : normalTab;
    tabMore->Object().Get<Image>()->sprite = about ? normalTab : lightTab;
    aboutContainer->SetActive(about);
    moreContainer->SetActive(!about);
}

void PopupInstruction::ShowTip(int index) {
    // An index outside the list hides all pages.
    for (int page = 0; const Ref<GameObject>& tip : tips)
        tip->SetActive(page++ == index);
}

void PopupInstruction::OnButtonNextPressed() {
    // With three pages, index 2 gives 3 % 3 = 0, the first page. The remainder needs a list that
    // is not empty.
    _currentIndex = (_currentIndex + 1) % static_cast<int>(tips.size());
    ShowTip(_currentIndex);
}

} // namespace Game
