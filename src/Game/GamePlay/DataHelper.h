#pragma once

#include "Game/Prelude.h"
#include "framework/IService.h"

namespace Game {

class IDatabaseManager;
class IDesignManager;

/// The money goals of the saved run.
class IDataHelper {
public:
    static constexpr ServiceAttribute Service{"IDataHelper"};

    virtual ~IDataHelper() = default;

    virtual bool IsEnoughMoneyToCompleteLevel() const = 0;
    virtual int GetCurrentLevelGoal() const = 0;
    virtual int GetPreLevelGoal() const = 0;
};

class DefaultDataHelper final : public IDataHelper {
public:
    DefaultDataHelper(IDatabaseManager& database, IDesignManager& design)
        : _database(database), _design(design) {}

    bool IsEnoughMoneyToCompleteLevel() const override;
    int GetCurrentLevelGoal() const override;
    int GetPreLevelGoal() const override;

private:
    IDatabaseManager& _database;
    [[maybe_unused]] IDesignManager& _design;
};

} // namespace Game
