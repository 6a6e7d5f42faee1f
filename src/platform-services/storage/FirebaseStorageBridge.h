#pragma once

#include "platform-services/storage/IFirebaseStorageBridge.h"

#include <filesystem>

namespace sdk {
class IBucket;
} // namespace sdk

namespace Kestrune::Internal {

class FirebaseStorageBridge final : public IFirebaseStorageBridge {
public:
    FirebaseStorageBridge();

    Task<bool> Initialize() override;
    Task<std::optional<std::string>> GetText(std::string path, bool saveFile, float timeOutSeconds) override;

    /// `GetText` for any kind of file.
    template <class T>
    Task<std::optional<T>> GetData(std::string path, bool saveFile, float timeOutSeconds,
                                   T (*converter)(std::string_view bytes)) {
        try {
            if (const auto bytes = co_await GetBytes(path, saveFile, timeOutSeconds))
                co_return converter(*bytes);
        } catch (const std::exception& error) {
            LogError("Get file " + path + " failed: " + error.what());
        }
        co_return std::nullopt;
    }

    /// Where the copy of a file is kept. Throws for a path that would lead out of that folder.
    static std::filesystem::path GetWritablePath(const std::string& path);

private:
    /// Nothing after a time-out.
    Task<std::optional<std::string>> GetBytes(std::string path, bool saveFile, float timeOutSeconds);
    /// The copy's bytes, if they are still those on the server.
    Task<std::optional<std::string>> CheckLocalFile(std::string path, std::filesystem::path filePath);
    /// A copy that cannot be written is logged and left out: the bytes that arrived are good without it.
    static void SaveLocalFile(const std::filesystem::path& filePath, std::string_view bytes);
    static void Log(const std::string& message);
    static void LogError(const std::string& message);

    sdk::IBucket& _bridge;
};

} // namespace Kestrune::Internal
