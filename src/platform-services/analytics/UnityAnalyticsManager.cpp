/*
 * Prints reports as lines of text instead of sending them to a service. The only state is the
 * level, kept from push to pop so that the closing line can name it.
 */
#include "platform-services/analytics/UnityAnalyticsManager.h"

#include "engine/core/EnumNames.h"
#include "framework/FastLog.h"

namespace Kestrune::Internal {

void UnityAnalyticsBridge::LogScreen(const std::optional<std::string>& name) {
    // With no open screen the name is printed as empty text.
    Log::Info("screen={0}", name.value_or(""));
}

void UnityAnalyticsBridge::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    std::string line = "[" + name + "]";
    for (const auto& [key, value] : parameters) {
        // A flag is picked out so that it is spelled by TrueOrFalse: an event "end" with win set
        // to true gives "[end] [win=True]".
        const bool* flag = std::get_if<bool>(&value);
        line += fmt::format(" [{0}={1}]", key, flag ? TrueOrFalse(*flag) : ToInvariantText(value));
    }
    FastLog::Info(line);
}

void UnityAnalyticsBridge::PushGameLevel(int levelNo, const std::string& levelMode) {
    _levelData = GameLevelData{levelNo, levelMode};
    Log::Info("[Kestrune] PushGameLevel: [levelNo={0}] [levelMode={1}]", levelNo, levelMode);
}

void UnityAnalyticsBridge::PopGameLevel(bool winGame) {
    // Without a push there is no level to name, and nothing is printed.
    if (_levelData)
        Log::Info("[Kestrune] PopGameLevel: [levelNo={0}] [levelMode={1}] [winGame={2}]", _levelData->LevelNo,
                  _levelData->LevelMode, TrueOrFalse(winGame));
    _levelData.reset();
}

void UnityAnalyticsBridge::LogAdRevenue(const AdRevenue& report, const AnalyticsParameters&) {
    Log::Info("[network={0}] revenue={1} format={2}", report.monetizationNetwork, report.revenue,
              NameOf(report.format));
}

void UnityAnalyticsBridge::LogIapRevenue(const IapRevenue& report) {
    Log::Info("[eventName={0}] revenue={1}", report.eventName, report.priceValue);
}

} // namespace Kestrune::Internal
