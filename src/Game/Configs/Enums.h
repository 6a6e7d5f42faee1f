#pragma once

#include "Game/Configs/NamedEnum.h"

// Save files hold these values and level files these names: add members at the end only.
namespace Game {

/// The kinds of things on a level.
VANTRELO_NAMED_ENUM(ItemTag, Hook, Bound, Gold50, Gold100, Gold250, Gold500, Bone, Skull, Rock, Stone, Mouse,
                    MouseDiamond, MouseTnt, TreasuryBag, Diamond, Tnt, TntExplosive, TntVfxExplosive,
                    DynamiteExplosive, DynamiteVfxExplosive, Dynamite, BoosterStrength, BoosterRookAndStone,
                    BoosterDiamond, BoosterLucky, BoosterMiner, BoosterWatch, Unknown);

/// The boosters of the market between levels. `Miner` raises the value of gold.
VANTRELO_NAMED_ENUM(MarketBoosterTag, Unknown, Diamond, Miner, Watch, Dynamite, Strength, Lucky, Rock);

/// How a lost level is passed.
enum class SkipLevelType { Gold, Ruby, Ads };

/// How a booster is paid.
enum class MarketBuyType { Gold, Ads };

/// Where the transition scene leads.
VANTRELO_NAMED_ENUM(SceneFlow, Unknown, GoToMenuScene, GoToWinScene, GoToGameOverScene, GoToNextGoalScene);

VANTRELO_NAMED_ENUM(DailyReward, GoldMember, HourlyGift, FreeTicket);

VANTRELO_NAMED_ENUM(LanguageCodes, En, Vi);

enum class UiCategory { Scene, Popup };

VANTRELO_NAMED_ENUM(UiName, SceneLoading, SceneMenu, SceneGamePlay, SceneMarket, SceneTmp3, PopupShop,
                    PopupSettings, PopupLuckyWheel, PopupHourlyGift, PopupOffer, PopupRank, PopupVipCard,
                    PopupLanguage, PopupInstruction, PopupContinue, PopupPause, PopupConfirm, PopupGoldMember,
                    PopupBuyMiner, PopupAbout, PopupQuickNotify);

/// The miner skins. Everyone owns `Classic`.
VANTRELO_NAMED_ENUM(MinerTag, Classic, Cowgirl, Pirate, Viking, Chef, Farmer, Sailor, Firefighter, Explorer,
                    Ninja, Knight, Wizard, Pharaoh, Samurai, Queen, Detective, Clown, Astronaut, Robot, Alien,
                    Diver, Yeti, Panda, Vampire, King);

/// Our other games, which the shop's free tab promotes.
VANTRELO_NAMED_ENUM(AppName, BubbleReef, ZippyShell, ToppleTurret, NoodleNinja, SkyOrchard, CometCourier,
                    PenguinPost, GemGarden, BoltBuggy, SleepyDragon, PiratePutt, CactusJump, MoonBakery);

} // namespace Game
