#pragma once

// The vocabulary of the older analytics and save layers. The running game acts on none of it.
namespace Game {

enum class InitializeStatus { Unknown, Doing, Done };
enum class Currency { Ruby, Gold, Ads, Ticket, Miner };
enum class EventName {
    TrackIAP,
    TrackAD,
    TrackPlay,
    TrackSoftCurrency,
    ConversionCompleteRewarded,
    ConversionCompleteInterstitial,
    ConversionCompleteRewardedTimes,
    ConversionCompleteInterstitialTimes
};
enum class SinkType { SinkMoney, SinkCoins, SinkFree, SinkRewardedAD };
enum class SourceType { SourceCoins, SourceRevive, SourceBooster, SourceSkill };
enum class ADFormat { Banner, Interstitial, Rewarded };
enum class LevelResult { LevelCompleted, LevelFail, LevelStart, LevelRevive };
enum class DefinePlayerPrefsKey {
    ItemPickingUp,
    Rope,
    RopeRotate,
    GamePlayData,
    UserData,
    LevelSaved,
    Character,
    DateTime
};

} // namespace Game
