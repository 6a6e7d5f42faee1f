/*
 * Answers the messages of the plug-in bridge on a desktop. Questions about programs are answered
 * in the return value of `call`; the device id and socket replies go through the receiver instead,
 * under the tag that the request names. What the tester types takes the same way, so `initialize`
 * has to come before all of these. The tester tags work only once addPlugin has fetched the
 * screen.
 */
#include "sdk/AppInfo.h"
#include "sdk/net/Network.h"
#include "sdk/phone/PluginLibrary.h"
#include "sdk/phone/Programs.h"
#include "sdk/phone/TesterScreen.h"

#include "engine/core/Engine.h"

#include <nlohmann/json.hpp>

namespace sdk {
namespace {

using nlohmann::json;

constexpr int DesktopSdkLevel = 34;
constexpr Network::Limits SocketLimits{.time = std::chrono::seconds(3), .bytes = 4096};
/// A desktop has no advertising id; zeros are the usual way to say so.
constexpr const char* NoAdvertisingId = "00000000-0000-0000-0000-000000000000";

std::string ToText(bool answer) {
    return answer ? "true" : "false";
}

class DesktopPluginLibrary final : public IPluginLibrary {
public:
    Activity CurrentActivity() const override { return {AppInfo::PackageId, AppInfo::VersionCode()}; }
    int SdkLevel() const override { return DesktopSdkLevel; }

    void setActivity(const Activity& activity) override { _activity = activity; }
    void initializePlugins(const std::string& version) override { _version = version; }

    void addPlugin(const std::string& className) override {
        if (className != PluginTags::TesterPlugin)
            throw std::invalid_argument("There is no plug-in " + className);
        _testerScreen = &TesterScreen::Current();
    }

    void initialize(Receiver callCpp) override { _callCpp = std::move(callCpp); }

    std::optional<std::string> call(const std::string& tag, const std::string& message) override {
        if (tag == PluginTags::IsApplicationInstalled)
            return ToText(Programs::IsInstalled(message));
        if (tag == PluginTags::OpenApplication)
            return ToText(Programs::Start(message));

        // The receiver runs here before `call` has returned, so it must cope with being entered
        // from inside its own request.
        if (tag == PluginTags::GetDeviceId)
            _callCpp(json::parse(message).at("callback_tag"), NoAdvertisingId);
        else if (tag == PluginTags::FetchSocket)
            FetchSocket(json::parse(message));
        else if (tag == PluginTags::ShowTesterScreen && _testerScreen)
            ShowTesterScreen();
        else if (tag == PluginTags::AddTesterCommand && _testerScreen)
            AddTesterCommand(json::parse(message));
        else
            throw std::invalid_argument("No plug-in handles " + tag);
        // Tells the caller that there is no direct answer; if one is due, the receiver gets it.
        return std::nullopt;
    }

private:
    // The body is JSON within JSON: its "message" is a text that has to be parsed again to reach
    // the host, the port and the line to send.
    void FetchSocket(const json& body) {
        const json request = json::parse(body.at("message").get<std::string>());
        const std::string replyTag = body.at("callback_tag");
        // The exchange goes on after `call` has returned. Reply takes its parameters by value, so
        // the coroutine keeps them when the locals here are gone.
        Reply(replyTag, Network::ExchangeLine(request.at("host_name"), request.at("port"),
                                              request.at("message"), SocketLimits))
            .Forget();
    }

    /// A failed exchange is answered too, with the empty text: the caller would wait for ever otherwise.
    engine::Task<> Reply(std::string replyTag, engine::Task<std::string> exchange) {
        std::string answer;
        try {
            answer = co_await exchange;
        } catch (const std::runtime_error& error) {
            engine::Log::Warning("The socket exchange failed: {}", error.what());
        }
        // Outside the try block, so that an error thrown by the receiver is not logged as a failed
        // exchange.
        _callCpp(replyTag, answer);
    }

    void ShowTesterScreen() {
        const auto send = [this](std::string_view command, std::string_view argument) {
            // Typed bytes need not be valid UTF-8, on which dump throws by default; the replace
            // handler puts a replacement character there instead.
            const json message{{"cmd", command}, {"data", argument}};
            _callCpp(PluginTags::TesterMessage, message.dump(-1, ' ', false, json::error_handler_t::replace));
        };
        _testerScreen->Show(fmt::format("{}, plug-ins {}", _activity.packageId, _version), send);
    }

    void AddTesterCommand(const json& command) {
        _testerScreen->AddCommand(command.at("cmd"), command.at("desc"), command.at("sample"));
    }

    Activity _activity;
    std::string _version;
    Receiver _callCpp;
    // Null until addPlugin succeeds; until then `call` rejects the tester tags like unknown ones.
    TesterScreen* _testerScreen = nullptr;
};

} // namespace

std::shared_ptr<IPluginLibrary> IPluginLibrary::MakeDefault() {
    return std::make_shared<DesktopPluginLibrary>();
}

} // namespace sdk
