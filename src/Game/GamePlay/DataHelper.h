#pragma once

#include "Game/Prelude.h"
#include "framework/IService.h"

namespace Game {

class IDatabaseManager;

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
    explicit DefaultDataHelper(IDatabaseManager& database) : _database(database) {}

    bool IsEnoughMoneyToCompleteLevel() const override;
    int GetCurrentLevelGoal() const override;
    int GetPreLevelGoal() const override;

private:
    IDatabaseManager& _database;
};

} // namespace Game
