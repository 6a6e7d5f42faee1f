/*
 * Checks the language service: its texts, the choice it stores and the labels that follow it.
 * Provide builds a new service over the stored game data, so calling it again shows what a later
 * launch would read. Tests that need their own texts register them before that.
 */
#include "Game/Configs/Names.h"
#include "Game/Manager/DefaultManagerLanguages.h"
#include "Game/Manager/MultipleLanguages.h"
#include "Game/Manager/Saves/DataManagers.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

class LanguagesTest : public support::EngineTest {
protected:
    static IManagerLanguages& Provide() {
        return ServiceLocator::Instance().Provide(
            std::make_shared<DefaultManagerLanguages>(Singleton<GameDataManager>()));
    }

    // The factory holds its own copy of the json, because it may run after the caller's string is
    // gone.
    static void SetTexts(const std::string& language, const std::string& json) {
        Resources::Register("MultipleLanguages/" + language + "/data", [json] { return json; });
    }

    static Label& AddYesLabel() {
        GameObject& object = Scenes::CreateObject("label");
        object.Add<MultipleLanguages>(MulTextCode::yes);
        return object.Add<Label>("untranslated");
    }
};

TEST_F(LanguagesTest, BothShippedLanguagesHaveEveryText) {
    IManagerLanguages& languages = Provide();
    for (const LanguageCodes language : EnumValues<LanguageCodes>()) {
        languages.OnChangeLanguages(language);
        for (const MulTextCode code : EnumValues<MulTextCode>())
            EXPECT_NE(languages.GetText(code), "") << NameOf(code);
    }
    // Compares the whole log, so choosing En while it is already active must log nothing, and
    // neither may any lookup of a text.
    EXPECT_THAT(log, testing::ElementsAre("Change language: from En to Vi"));
}

TEST_F(LanguagesTest, LabelsWaitForTheServiceAndFollowAChoiceThatSurvivesAKill) {
    const Label& label = AddYesLabel();
    Label& shortLived = AddYesLabel();
    RunFrames(2);
    EXPECT_EQ(label.Text(), "untranslated");

    IManagerLanguages& languages = Provide();
    RunFrames();
    EXPECT_EQ(label.Text(), "Yes");

    // Destroyed before the switch, so the change of language must cope with a label that has gone.
    shortLived.Object().Destroy();
    RunFrames();
    languages.OnChangeLanguages(LanguageCodes::Vi);
    EXPECT_EQ(label.Text(), "Có");

    KillAndRestart();
    EXPECT_EQ(Provide().GetText(MulTextCode::yes), "Có");
}

TEST_F(LanguagesTest, AStoredCodeOutOfRangeGivesTheNearestLanguage) {
    // Codes are clamped to the range of the enum: 7 becomes Vi, the last language, and -1 becomes
    // En, the first.
    for (const auto& [code, yes] : {std::pair{7, "Có"}, {-1, "Yes"}}) {
        Singleton<GameDataManager>().Set(DataKeys::ManagerLanguage, LanguageData{code});
        EXPECT_EQ(Provide().GetText(MulTextCode::yes), yes);
    }
}

TEST_F(LanguagesTest, BadEntriesAreSkippedAndMissingTextsFallBack) {
    SetTexts("en", R"({"yes": "first", "yes": "second", "No": "wrong case", "0": "by number"})");
    // The json breaks off after a comma, yet the entry before the break is still used.
    SetTexts("vi", R"({"no": "cut short", )");
    IManagerLanguages& languages = Provide();
    languages.OnChangeLanguages(LanguageCodes::Vi);

    EXPECT_EQ(languages.GetText(MulTextCode::no), "cut short");
    // The Vietnamese texts lack yes, so the English one serves, and of its two entries the first
    // wins. The code about is in neither language and falls back to its own name.
    EXPECT_EQ(languages.GetText(MulTextCode::yes), "first");
    EXPECT_EQ(languages.GetText(MulTextCode::seller_talk), "by number");
    EXPECT_EQ(languages.GetText(MulTextCode::about), "about");
    for (const char* line :
         {"Duplicate code: second  \n<---> first", "Cannot parse text: No", "I dont have text: yes"})
        EXPECT_TRUE(Logged(line)) << line;
}

} // namespace
} // namespace Game
