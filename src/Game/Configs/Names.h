#pragma once

#include <string>

namespace Game {

namespace ResourcePaths {

constexpr const char* AssetsSpine = "Data/AssetsSpine";
constexpr const char* AssetsAudio = "Data/AssetsAudio";
constexpr const char* CanvasPopup = "Data/CanvasPopup";

} // namespace ResourcePaths

/// Keys of saved data. Each is part of a save file's name.
namespace DataKeys {

constexpr const char* ManagerDateTime = "kDTM";
constexpr const char* DatabaseManager = "kDBM";
constexpr const char* ManagerLanguage = "kLLM";
constexpr const char* ManagerAudio = "kAAM";
constexpr const char* ComponentRotate = "kCPR";

} // namespace DataKeys

namespace Names {

constexpr const char* SceneLoading = "SceneLoading";
constexpr const char* SceneMarket = "SceneMarket";
constexpr const char* SceneMenu = "SceneMenu";
constexpr const char* SceneGame = "SceneGame";
/// The view name under which the shop is tracked.
constexpr const char* PopUpShop = "PopupShop";
constexpr const char* LevelNameFormat = "level{0}.{1}";
constexpr const char* LevelFolderFormat = "Lv{0}";

/// The folder of a level's layouts: "Lv3" for a designed level, "Random" for any other.
std::string GetFolderLevel(int level);

} // namespace Names

/// Where level data lies. The paths under "Assets/" exist only for the level-making tools.
namespace DesignPath {

constexpr const char* DefaultDataPath = "Data/AssetsLevelData";
constexpr const char* LoadLevelTestPath = "Assets/Editor Default Resources/Data/AssetsTestLevelData.asset";
constexpr const char* OldSaveRandomLevelDataPath = "Assets/Editor Default Resources/LevelGenerate/";
constexpr const char* NewSaveRandomLevelDataPath = "Assets/LevelDatas/Editor/";
constexpr const char* DefaultLevelDataPath = "Assets/LevelDatas/Default/";
constexpr const char* AutoRandomLevelDesignPath = "Data/AssetsDesignRandomLevel";

} // namespace DesignPath

} // namespace Game
