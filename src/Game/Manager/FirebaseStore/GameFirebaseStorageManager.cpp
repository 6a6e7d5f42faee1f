#include "Game/Manager/FirebaseStore/GameFirebaseStorageManager.h"

#include "Game/Configs/GameConfigs.h"

#include <fmt/format.h>

namespace Game {
namespace {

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
    const std::string folder = level < 0 || level > GameConfigs::LvMax ? "Random" : fmt::format("Lv{0}", level);
    return _storage->GetText("levels/" + folder + "/" + fileName, /*saveFile=*/true, TimeOutSeconds);
}

} // namespace Game
