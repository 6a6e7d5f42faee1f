/*
 * Fetches level files and meta tables as text from cloud storage: both getters settle the file
 * name and pass it to GetFile, which adds the level's folder and asks the bridge.
 */
#include "Game/Manager/FirebaseStore/GameFirebaseStorageManager.h"

#include "Game/Configs/Names.h"

namespace Game {
namespace {

// Longer than GenLevelManager waits, so a text can arrive after its load has moved on.
constexpr float TimeOutSeconds = 3;

} // namespace

Task<bool> GameFirebaseStorageManager::Initialize() {
    co_await _storage->Initialize(); // the game can do without the cloud
    co_return true;
}

Task<std::optional<std::string>> GameFirebaseStorageManager::GetFileLevel(std::string name, int level) {
    return GetFile(name + ".json", level);
}

Task<std::optional<std::string>> GameFirebaseStorageManager::GetFileMeta(int level) {
    return GetFile("Meta.csv", level);
}

Task<std::optional<std::string>> GameFirebaseStorageManager::GetFile(const std::string& fileName, int level) {
    const std::string path = "levels/" + Names::GetFolderLevel(level) + "/" + fileName;
    return _storage->GetText(path, /*saveFile=*/true, TimeOutSeconds);
}

} // namespace Game
