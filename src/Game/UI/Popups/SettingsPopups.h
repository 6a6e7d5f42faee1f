#pragma once

#include "Game/Manager/IManagerLanguages.h"
#include "Game/UI/Popups/SoundTogglesPopup.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"

// The settings, and the three popups that they lead to.
namespace Game {

class PopupSettings : public SoundTogglesPopup {
public:
    Ref<GameObject> notifyOn;
    Ref<GameObject> notifyOff;

    void OnBtnChangeLanguagePressed();
    void OnBtnInstructionPressed();
    void OnBtnAboutPressed();
    /// There are no achievements, and the template has no button for them.
    void OnBtnAchievementPressed() {}
    void OnBtnMoreGamePressed();
    void OnBtnLikeFanPagePressed();
    void OnBtnRatePressed();
    /// Only flips the icon.
    void OnBtnNotificationPressed();
};

class PopupLanguage : public PopupBase {
public:
    /// Each is named after a member of `LanguageCodes`.
    std::vector<Sprite> spriteLanguages;
    Ref<GameObject> scrollViewContent;
    /// Its first image gets the flag, and its first label the language's name.
    Prefab flagPrefab;

    void AddFlag();
    void OnChangeLanguage(LanguageCodes languageCode);

protected:
    void OnCreate() override { ResolveInjection(*this); }
    void OnStart() override { AddFlag(); }

private:
    void BindFlag(const GameObject& flag);

    Inject<IManagerLanguages> _managerLanguages;
};

class PopupAbout : public PopupBase {
public:
    Ref<GameObject> aboutContainer;
    Ref<GameObject> moreContainer;
    Ref<Button> tabAbout;
    Ref<Button> tabMore;
    Sprite lightTab;
    Sprite normalTab;
    Ref<Label> txtVersion;

    void OpenURL(const std::string& url);
    void OnBtnEmailPressed();
    /// Any name but "about" opens the other page.
    void OnTabPressed(std::string_view tabName);

protected:
    void OnCreate() override;
};

class PopupInstruction : public PopupBase {
public:
    /// At least one.
    std::vector<Ref<GameObject>> tips;

    void ShowTip(int index);
    /// After the last page comes the first.
    void OnButtonNextPressed();

protected:
    void OnStart() override { ShowTip(_currentIndex); }

private:
    int _currentIndex = 0;
};

} // namespace Game
