/*
 * Supplies the game's texts in the chosen language and refreshes the labels when that language
 * changes. Each language is read from its JSON resource at first use and kept in a dictionary, and
 * the choice itself is read from and written to the data manager. GetText goes through both,
 * falling back to English and then to the name of the code.
 */
#include "Game/Manager/DefaultManagerLanguages.h"

#include "Game/Manager/MultipleLanguages.h"
#include "engine/Scene.h"
#include "engine/core/Text.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using Texts = std::map<MulTextCode, std::string>;
using Json = nlohmann::json;

std::string ResourcePathOf(LanguageCodes language) {
    std::string folder(NameOf(language));
    // The lambda takes an unsigned char because tolower is undefined for negative values. A
    // language named "En" is read from "MultipleLanguages/en/data".
    std::ranges::transform(folder, folder.begin(), [](unsigned char c) { return std::tolower(c); });
    return fmt::format("MultipleLanguages/{}/data", folder);
}

std::optional<MulTextCode> ParseCode(std::string_view key) {
    // Keys may be numbers or enum names. A number is cast without a check that the enum has it, so
    // "12" becomes code 12.
    if (const auto number = ParseNumber<int>(key))
        return static_cast<MulTextCode>(*number);
    return ParseEnum<MulTextCode>(key);
}

void AddText(Texts& texts, const std::string& key, const Json& text) {
    const std::optional<MulTextCode> code = ParseCode(key);
    if (!code || !text.is_string())
        return Log::Error("Cannot parse text: {}", key);
    // The first text of a code stays and later ones are only logged. A bad entry costs just
    // itself, not the rest of the file.
    if (const auto [stored, added] = texts.emplace(*code, text); !added)
        Log::Error("Duplicate code: {}  \n<---> {}", text.get<std::string>(), stored->second);
}

/// As much as can be read. The pairs are taken as they are parsed, since an object forgets duplicates.
Texts LoadTexts(LanguageCodes language) {
    const std::string path = ResourcePathOf(language);
    Texts texts;
    std::string key;
    const auto take = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        // Depth 1 means the members of the outermost object. Each key is reported just before its
        // value, so it is remembered until the value arrives; deeper values are passed over.
        if (depth == 1 && event == Json::parse_event_t::key)
            key = parsed;
        else if (depth == 1 && event == Json::parse_event_t::value)
            AddText(texts, key, parsed);
        // Returning false would discard the element, and the check for an object below needs the
        // outermost one.
        return true;
    };
    // The last argument turns exceptions off, so damaged text gives a discarded value that is no
    // object. A missing resource is parsed as empty text and ends in the same log.
    if (!Json::parse(Resources::Text(path).value_or(""), take, false).is_object())
        Log::Error("The texts in {} are missing or damaged", path);
    return texts;
}

} // namespace

Task<bool> DefaultManagerLanguages::Initialize() {
    // Called only to load the texts now rather than when the first label asks.
    TextsOf(CurrentLanguage());
    co_return true;
}

void DefaultManagerLanguages::OnChangeLanguages(LanguageCodes code) {
    if (code == CurrentLanguage())
        return;
    Log::Info("Change language: from {0} to {1}", NameOf(CurrentLanguage()), NameOf(code));
    // Set before the labels are refreshed, so that a label calling GetText meanwhile gets the new
    // language.
    _currentLanguageCode = code;
    _dataManager.Set(Key, InternalData{.code = static_cast<int>(code)});
    for (const Ref<MultipleLanguages>& label : _multipleLanguagesList)
        label->UpdateText();
}

void DefaultManagerLanguages::Add(MultipleLanguages& label) {
    _multipleLanguagesList.emplace_back(label);
}

void DefaultManagerLanguages::Remove(MultipleLanguages& label) {
    // Takes out one entry at most; a label that was never added is ignored.
    const auto found = std::ranges::find(_multipleLanguagesList, Ref(label));
    if (found != _multipleLanguagesList.end())
        _multipleLanguagesList.erase(found);
}

std::string DefaultManagerLanguages::GetLanguageTitle(LanguageCodes code) const {
    // Throws for a code that has no title.
    return _langTitles.at(static_cast<std::size_t>(code));
}

std::string DefaultManagerLanguages::GetText(MulTextCode code) {
    if (const Texts& texts = TextsOf(CurrentLanguage()); texts.contains(code))
        return texts.at(code);
    Log::Error("I dont have text: {0}", NameOf(code));
    const Texts& english = TextsOf(LanguageCodes::En);
    return english.contains(code) ? english.at(code) : std::string(NameOf(code));
}

LanguageCodes DefaultManagerLanguages::CurrentLanguage() {
    if (!_currentLanguageCode) {
        const int saved = _dataManager.Get(Key, InternalData()).code;
        // A saved number that no longer fits is pulled into range: with two languages, -1 becomes
        // 0 and 7 becomes 1.
        _currentLanguageCode =
            static_cast<LanguageCodes>(std::clamp(saved, 0, EnumCount<LanguageCodes>() - 1));
    }
    return *_currentLanguageCode;
}

const DefaultManagerLanguages::Texts& DefaultManagerLanguages::TextsOf(LanguageCodes language) {
    // A language that failed to load is kept as an empty map, so it is neither read nor reported
    // again. Map references stay valid as other languages are added.
    if (!_textsDictionary.contains(language))
        _textsDictionary[language] = LoadTexts(language);
    return _textsDictionary[language];
}

} // namespace Game
