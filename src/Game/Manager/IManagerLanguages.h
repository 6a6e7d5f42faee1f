#pragma once

#include "Game/Configs/Enums.h"
#include "Game/Configs/MulTextCode.h"
#include "framework/IService.h"

#include <string>

namespace Game {

class MultipleLanguages;

/// The texts that the player reads, in the chosen language.
class IManagerLanguages : public IService {
public:
    static constexpr ServiceAttribute Service{"IManagerLanguages"};

    /// Switches, saves the choice and updates every registered label.
    virtual void OnChangeLanguages(LanguageCodes code) = 0;
    virtual void Add(MultipleLanguages& label) = 0;
    virtual void Remove(MultipleLanguages& label) = 0;
    /// The language's name for itself.
    virtual std::string GetLanguageTitle(LanguageCodes code) const = 0;
    /// A missing text is logged, and gives the English one, else the code's name.
    virtual std::string GetText(MulTextCode code) = 0;
};

} // namespace Game
