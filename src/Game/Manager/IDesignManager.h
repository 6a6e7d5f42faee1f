#pragma once

#include "Game/Prelude.h"
#include "framework/IService.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

struct ItemDataLevel;

/// One cell of the generator's design tables. An empty cell has no name and zeros.
struct ItemGenerate {
    /// The row's name: that of an item tag or of a general setting.
    std::string ItemTag;
    float Max = 0;
    float Min = 0;
    /// The step of the difficulty ramp.
    float Offset = 0;
    int Limit = 0;
};

struct DesignLevel {
    int difficulty = 0;
    /// Null if there is none. It lives as long as the service.
    const ItemDataLevel* level = nullptr;
};

/// The levels that ship with the game, and the design tables of the level generator.
class IDesignManager : public IService {
public:
    static constexpr ServiceAttribute Service{"IDesignManager"};

    /// A level of that difficulty if the level's folder has one, else of a random difficulty.
    virtual DesignLevel GetDesignLevel(int level, int difficult) = 0;
    /// Of the level last picked, as is the folder.
    virtual std::string GetCurLevelName() const = 0;
    virtual std::optional<std::string> GetLevelFolder() const = 0;

    /// For level making: files a generated level under its rating, below the working directory.
    virtual void RateAndSave(int point, int goldValue, const std::string& fileName, int level) = 0;

    virtual void LoadDesignRandomLevel() = 0;
    /// The service's own rows, which the generator changes in place; null if the table is missing.
    virtual std::vector<ItemGenerate>* GetGoodItemDesign(int level) = 0;
    virtual std::vector<ItemGenerate>* GetHarmerItemDesign(int level) = 0;
    virtual std::vector<ItemGenerate>* GetGeneralItemDesign(int level) = 0;
};

} // namespace Game
