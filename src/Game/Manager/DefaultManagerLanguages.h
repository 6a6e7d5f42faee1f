/*
 * Declares the language service, which loads both the saved choice and the texts lazily. Labels
 * register with Add and are told to update by OnChangeLanguages until they are taken out with
 * Remove.
 */
#pragma once

#include "Game/Configs/Names.h"
#include "Game/Manager/IManagerLanguages.h"
#include "Game/Manager/Saves/ServiceRecords.h"
#include "engine/core/Ref.h"
#include "framework/IDataManager.h"

#include <map>
#include <vector>

namespace Game {

class DefaultManagerLanguages final : public IManagerLanguages {
public:
    using InternalData = LanguageData;
    // The choice is read and written under this one key; a different key would lose what players
    // have saved.
    static constexpr const char* Key = DataKeys::ManagerLanguage;

    explicit DefaultManagerLanguages(IDataManager& dataManager) : _dataManager(dataManager) {}

    Task<bool> Initialize() override;
    void OnChangeLanguages(LanguageCodes code) override;
    void Add(MultipleLanguages& label) override;
    void Remove(MultipleLanguages& label) override;
    std::string GetLanguageTitle(LanguageCodes code) const override;
    std::string GetText(MulTextCode code) override;

private:
    using Texts = std::map<MulTextCode, std::string>;

    /// Read at first use: a label of the launch screen may ask before this service's turn to start.
    LanguageCodes CurrentLanguage();
    const Texts& TextsOf(LanguageCodes language);

    // Indexed by the number of the language, so the order must follow LanguageCodes and a new
    // language needs its title here.
    static constexpr std::array _langTitles{"English", "Tiếng Việt"};

    IDataManager& _dataManager;
    std::vector<Ref<MultipleLanguages>> _multipleLanguagesList;
    std::map<LanguageCodes, Texts> _textsDictionary;
    // Empty until CurrentLanguage first reads the saved choice.
    std::optional<LanguageCodes> _currentLanguageCode;
};

} // namespace Game
