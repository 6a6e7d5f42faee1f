/*
 * Carries out the device operations along two paths. The version code, the activity and added
 * plug-ins go through the library's objects directly, while the advertising id, the questions
 * about other applications and the socket request travel as tagged text over the message bridge.
 * Replies to the latter are text as well, so yes-or-no answers pass through `ToBool`.
 */
#include "framework/platform/PlatformAndroid.h"

#include "framework/platform/IMessageBridge.h"
#include "sdk/Service.h"

#include <nlohmann/json.hpp>

namespace Kestrune::Internal {
namespace {

constexpr const char* PluginLibraryVersion = "2.10.3";

sdk::Activity CurrentActivity() {
    return sdk::Get<sdk::IPluginLibrary>().CurrentActivity();
}

} // namespace

PlatformAndroid::PlatformAndroid(std::shared_ptr<IMessageBridge> bridge)
    : _qzxJavaClass(sdk::Get<sdk::IPluginLibrary>()), _bridge(std::move(bridge)) {
    // The activity is handed over first, so that it is in place when the plug-ins are initialized.
    SetActivity(CurrentActivity());
    _qzxJavaClass.initializePlugins(PluginLibraryVersion);
}

std::string PlatformAndroid::GetVersionCode() {
    // Asks for the current activity at each call instead of keeping the one from construction.
    return std::to_string(CurrentActivity().versionCode);
}

// Shows no prompt and sends no message: the task ends at once with the same status.
engine::Task<TrackingAuthorizationStatus> PlatformAndroid::RequestTrackingAuthorization() {
    co_return TrackingAuthorizationStatus::Authorized;
}

engine::Task<std::string> PlatformAndroid::GetAdvertisingId() {
    return _bridge->CallAsync(sdk::PluginTags::GetDeviceId, "");
}

bool PlatformAndroid::IsApplicationInstalled(const std::string& appId) {
    return ToBool(_bridge->Call(sdk::PluginTags::IsApplicationInstalled, appId));
}

bool PlatformAndroid::OpenApplication(const std::string& appId) {
    return ToBool(_bridge->Call(sdk::PluginTags::OpenApplication, appId));
}

engine::Task<std::string> PlatformAndroid::FetchSocket(const std::string& hostName, int portNumber,
                                                       const std::string& message) {
    // The ordered type keeps the keys as written here, and the port stays a number: host "h", port
    // 80 and message "hi" give `host_name`, `port` and `message` in that order, with 80 unquoted.
    const nlohmann::ordered_json request{{"host_name", hostName}, {"port", portNumber}, {"message", message}};
    return _bridge->CallAsync(sdk::PluginTags::FetchSocket, request.dump(2));
}

void PlatformAndroid::AddNativePlugin(const std::string& className) {
    _qzxJavaClass.addPlugin(className);
}

void PlatformAndroid::SetActivity(const sdk::Activity& activity) {
    _qzxJavaClass.setActivity(activity);
}

} // namespace Kestrune::Internal
