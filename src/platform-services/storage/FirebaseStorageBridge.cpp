/*
 * Fetches files from the cloud bucket and keeps copies below the data folder. GetText passes
 * DecodeUtf8 to GetData, which runs GetBytes and turns its exceptions into a log entry and an
 * empty result. GetBytes first asks CheckLocalFile for a copy whose digest matches the server's;
 * otherwise it downloads against a deadline and saves the bytes on request.
 */
#include "platform-services/storage/FirebaseStorageBridge.h"

#include "engine/core/Text.h"
#include "engine/core/Wait.h"
#include "engine/storage/Files.h"
#include "framework/FastLog.h"
#include "platform-services/remote-config/FirebaseInitializer.h"
#include "platform-services/storage/Encryption.h"
#include "sdk/Service.h"
#include "sdk/cloud/Bucket.h"

#include <algorithm>

namespace Kestrune {

std::unique_ptr<IFirebaseStorageBridge> FirebaseStorageManager::Builder::Build() const {
    return std::make_unique<Internal::FirebaseStorageBridge>();
}

namespace Internal {
namespace {

constexpr const char* LogPrefix = "[Kestrune][Storage]";
constexpr const char* CacheFolder = "firebase_storage";
constexpr std::size_t MaxDownloadBytes = 1 << 20;

// An absolute path would replace the folder it is appended to. Only whole ".." segments count:
// "a/../b" is refused, "a..b" is accepted.
bool StaysInside(std::string_view path) {
    return !path.starts_with('/') && path.find('\0') == path.npos &&
           std::ranges::count(Split(path, '/'), "..") == 0;
}

std::string DecodeUtf8(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        const std::string_view before = bytes;
        // A real U+FFFD in the file takes the bad branch too, and comes out the same.
        const bool isBad = TakeCodePoint(bytes) == U'\uFFFD';
        text += isBad ? "\uFFFD" : before.substr(0, before.size() - bytes.size());
    }
    return text;
}

/// Ends when the download does, in whichever way.
Task<> EndOf(Task<std::string> download) {
    try {
        co_await download;
    } catch (const std::exception&) {
        // Whoever still wants the outcome asks the download itself.
    }
}

} // namespace

// The bucket is bound here for good, so sdk::Replace has to come before Build.
FirebaseStorageBridge::FirebaseStorageBridge() : _bridge(sdk::Get<sdk::IBucket>()) {}

Task<bool> FirebaseStorageBridge::Initialize() {
    if (!co_await FirebaseInitializer::Initialize()) {
        LogError("Initialize failed: the cloud services are not available");
        co_return false;
    }
    Log("Initialize successfully!");
    co_return true;
}

Task<std::optional<std::string>> FirebaseStorageBridge::GetText(std::string path, bool saveFile,
                                                                float timeOutSeconds) {
    return GetData(std::move(path), saveFile, timeOutSeconds, &DecodeUtf8);
}

std::filesystem::path FirebaseStorageBridge::GetWritablePath(const std::string& path) {
    if (!StaysInside(path))
        throw std::invalid_argument("The path leads out of the storage");
    return DataDir() / CacheFolder / path;
}

Task<std::optional<std::string>> FirebaseStorageBridge::GetBytes(std::string path, bool saveFile,
                                                                 float timeOutSeconds) {
    const std::filesystem::path filePath = GetWritablePath(path);
    // A matching copy is used even if saveFile is false. Asking for the server's digest does not
    // count towards the time-out, which starts below.
    if (auto copy = co_await CheckLocalFile(path, filePath)) {
        Log("Use local file: " + filePath.string());
        co_return copy;
    }

    const auto timedOut = [due = Time::Now() + timeOutSeconds] { return Time::Now() >= due; };
    std::stop_source cancellation;
    const Task<std::string> download = _bridge.Download(path, MaxDownloadBytes, cancellation.get_token());
    // A failed download ends the wait too. EndOf holds its exception back until the download
    // itself is awaited below, which rethrows it to GetData.
    co_await WhenAny(WaitUntil(timedOut), EndOf(download));
    // The clock decides, not which task ended: a download that arrives at or after the due time is
    // dropped as well.
    if (timedOut()) {
        cancellation.request_stop();
        LogError("Download file " + path + " timeout");
        co_return std::nullopt;
    }

    Log("Use Firebase file: " + path);
    std::string bytes = co_await download;
    if (saveFile)
        SaveLocalFile(filePath, bytes);
    co_return bytes;
}

Task<std::optional<std::string>> FirebaseStorageBridge::CheckLocalFile(std::string path,
                                                                       std::filesystem::path filePath) {
    // Without a copy the server is not asked for a digest.
    if (!std::filesystem::is_regular_file(filePath))
        co_return std::nullopt;
    const std::string serverHash = co_await _bridge.GetMd5(path);
    std::optional<std::string> bytes = ReadFile(filePath);
    // The server's digest is compared as Base64, so the 16 raw bytes have to be encoded first. A
    // copy that cannot be read counts as out of date.
    if (bytes && Encryption::HashMd5(*bytes).ToBase64String() == serverHash)
        co_return bytes;
    co_return std::nullopt;
}

void FirebaseStorageBridge::SaveLocalFile(const std::filesystem::path& filePath, std::string_view bytes) {
    Log("File saved at " + filePath.string());
    try {
        // Not synced, which would stall the frame: a torn copy fails its digest and is downloaded again.
        WriteFileBelow(DataDir(), filePath.lexically_relative(DataDir()), bytes);
    } catch (const std::exception& error) {
        LogError("Save file " + filePath.string() + " failed: " + error.what());
    }
}

void FirebaseStorageBridge::Log(const std::string& message) {
    FastLog::Info(LogPrefix + message);
}

void FirebaseStorageBridge::LogError(const std::string& message) {
    FastLog::Error(LogPrefix + message);
}

} // namespace Internal
} // namespace Kestrune
