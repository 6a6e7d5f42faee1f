#pragma once

#include "Game/Configs/Names.h"
#include "Game/Manager/Saves/ServiceRecords.h"
#include "Game/Manager/Times/IManagerDateTime.h"

namespace Kestrune {
class IDataManager;
}

namespace Game {

/// Reads its record when it is built, and writes it at every change.
class DefaultManagerDateTime final : public IManagerDateTime {
public:
    using InternalData = CountdownData;
    static constexpr const char* Key = DataKeys::ManagerDateTime;

    explicit DefaultManagerDateTime(IDataManager& dataManager);

    void SetCountdownFromNow(std::string_view id, TimeSpan length) override;
    void AppendCountdown(std::string_view id, TimeSpan length) override;
    TimeSpan GetCountDownTimeLeft(std::string_view id) const override;
    bool IsTimeOut(std::string_view id) const override;

private:
    /// Since the epoch; zero if there is no such countdown.
    TimeSpan EndOf(std::string_view id) const;
    void Store(std::string_view id, TimeSpan end);

    IDataManager& _dataManager;
    InternalData _internalData;
};

} // namespace Game
