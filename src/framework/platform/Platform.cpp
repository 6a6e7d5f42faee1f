/*
 * Forwards device operations to one shared facade, which is made at first use and holds the
 * message bridge and the implementation built on it. Functions that need neither of the two, such
 * as the one for the version name, still call `Started` so that the plug-in library gets started.
 * The SDK level is the exception, as it is asked of the library directly.
 */
#include "framework/platform/Platform.h"

#include "framework/platform/DefaultMessageBridge.h"
#include "framework/platform/PlatformAndroid.h"
#include "sdk/AppInfo.h"
#include "sdk/Encoding.h"
#include "sdk/Service.h"

namespace Kestrune {
namespace {

/// The characters that have a meaning in a link, which escaping a whole link leaves alone.
constexpr std::string_view ReservedInLinks = ":/?#[]@!$&'()*+,;=";

// The order of the members matters: the bridge is initialized first, because the implementation
// takes it as a constructor argument.
struct Facade {
    std::shared_ptr<IMessageBridge> messageBridge = std::make_shared<Internal::DefaultMessageBridge>();
    std::unique_ptr<Internal::IPlatformImpl> impl =
        std::make_unique<Internal::PlatformAndroid>(messageBridge);
};

// The first call constructs the facade, and with it the bridge and then `PlatformAndroid`, whose
// constructor initializes the plug-ins.
Facade& Started() {
    return engine::Singleton<Facade>();
}

} // namespace

// Shares ownership, so a bridge that a caller holds stays alive after another has been set.
std::shared_ptr<IMessageBridge> Platform::MessageBridge() {
    return Started().messageBridge;
}

// Changes what `MessageBridge` returns from now on. The implementation has its own pointer to the
// bridge it was built with, and keeps using that one.
void Platform::SetMessageBridge(std::shared_ptr<IMessageBridge> bridge) {
    Started().messageBridge = std::move(bridge);
}

std::string Platform::GetVersionName() {
    // Called only for its effect of starting the library; the name itself comes from the app's
    // information.
    Started();
    return sdk::AppInfo::VersionName();
}

std::string Platform::GetVersionCode() {
    return Started().impl->GetVersionCode();
}

void Platform::SendMail(const std::string& recipient, const std::string& subject, const std::string& body) {
    Started();
    engine::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", recipient,
                                sdk::PercentEncode(subject, ReservedInLinks),
                                sdk::PercentEncode(body, ReservedInLinks)));
}

engine::Task<TrackingAuthorizationStatus> Platform::RequestTrackingAuthorization() {
    return Started().impl->RequestTrackingAuthorization();
}

engine::Task<std::string> Platform::GetAdvertisingId() {
    return Started().impl->GetAdvertisingId();
}

bool Platform::IsApplicationInstalled(const std::string& appId) {
    return Started().impl->IsApplicationInstalled(appId);
}

bool Platform::OpenApplication(const std::string& appId) {
    return Started().impl->OpenApplication(appId);
}

engine::Task<std::string> Platform::FetchSocket(const std::string& hostName, int portNumber,
                                                const std::string& message) {
    return Started().impl->FetchSocket(hostName, portNumber, message);
}

void Platform::AddNativePlugin(const std::string& className) {
    Started().impl->AddNativePlugin(className);
}

// Makes no facade, so asking for the level does not initialize the plug-ins.
int AndroidVersion::SDKInt() {
    return sdk::Get<sdk::IPluginLibrary>().SdkLevel();
}

} // namespace Kestrune
