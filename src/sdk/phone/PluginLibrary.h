#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sdk {

/// The running app, as the device knows it.
struct Activity {
    std::string packageId;
    int versionCode = 0;
};

/// The library's com.qzx.internal.UnityPluginManager.
class UnityPluginManager {
public:
    virtual ~UnityPluginManager() = default;

    virtual void setActivity(const Activity& activity) = 0;
    virtual void initializePlugins(const std::string& version) = 0;
    virtual void addPlugin(const std::string& className) = 0;
};

/// The library's com.qzx.internal.UnityMessageBridge.
class UnityMessageBridge {
public:
    /// Takes the library's messages. It may be called on any thread, also while `call` still runs.
    using Receiver = std::function<void(const std::string& tag, const std::string& message)>;

    virtual ~UnityMessageBridge() = default;

    virtual void initialize(Receiver callCpp) = 0;
    virtual std::optional<std::string> call(const std::string& tag, const std::string& message) = 0;
};

/// The device and the maker's plug-in library on it.
class IPluginLibrary : public UnityPluginManager, public UnityMessageBridge {
public:
    static std::shared_ptr<IPluginLibrary> MakeDefault();

    virtual Activity CurrentActivity() const = 0;
    virtual int SdkLevel() const = 0;
};

/// The names that both ends of the message bridge know.
namespace PluginTags {

constexpr const char* IsApplicationInstalled = "Platform_isApplicationInstalled";
constexpr const char* OpenApplication = "Platform_openApplication";
constexpr const char* GetDeviceId = "Platform_getDeviceId";
constexpr const char* FetchSocket = "Platform_fetchSocket";

constexpr const char* TesterPlugin = "DIzezivid";
constexpr const char* ShowTesterScreen = "DIzezividBridgeShowUI";
constexpr const char* AddTesterCommand = "DIzezividBridgeAddCommand";
constexpr const char* TesterMessage = "DIzezividBridgeOnMessageReceived";

} // namespace PluginTags

} // namespace sdk
