/*
 * Puts the game's two cloud fetches, for layouts and for meta tables, on one storage bridge that
 * it owns.
 */
#pragma once

#include "Game/Manager/FirebaseStore/IGameFirebaseStorage.h"
#include "platform-services/storage/IFirebaseStorageBridge.h"

namespace Game {

class GameFirebaseStorageManager final : public IGameFirebaseStorage {
public:
    Task<bool> Initialize() override;
    Task<std::optional<std::string>> GetFileLevel(std::string name, int level) override;
    Task<std::optional<std::string>> GetFileMeta(int level) override;

private:
    // `fileName` has its ending here, unlike the `name` above.
    Task<std::optional<std::string>> GetFile(const std::string& fileName, int level);

    std::unique_ptr<IFirebaseStorageBridge> _storage = FirebaseStorageManager::Builder().Build();
};

} // namespace Game
