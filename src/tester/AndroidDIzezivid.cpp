/*
 * Runs the tester channel from validation to the exchange of messages. The device counts as
 * validated if the constructor finds a saved flag or if the companion app gives the right answer
 * during Initialize. Either way InitPlugin registers the message handler, opens the screen and
 * sends the commands that were queued until then. Afterwards AddCommand sends at once, and what
 * the tester enters comes back through OnMessageReceived to listeners and observers.
 */
#include "tester/AndroidDIzezivid.h"

#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "engine/core/Wait.h"
#include "framework/FastLog.h"
#include "framework/IDataManager.h"
#include "framework/platform/IMessageBridge.h"
#include "framework/platform/Platform.h"
#include "sdk/AppInfo.h"
#include "sdk/phone/PluginLibrary.h"
#include "tester/Companion.h"
#include "tester/Obfuscate.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Kestrune {

IUnityCmdReceiver& UnityCmdReceiver::Builder::Build() {
    if (!DataManager)
        DataManager = std::make_shared<JsonDataManager>();
    return Internal::AndroidDIzezivid::GetInstance(DataManager);
}

namespace Internal {
namespace {

constexpr const char* LogPrefix = "[Kestrune][DIzezivid] ";
constexpr const char* ValidatedFlagName = "is_validated_device";
constexpr double CompanionStartSeconds = 2;

// Gives Singleton a type it can build without arguments, which the channel itself is not.
struct Instance {
    std::unique_ptr<AndroidDIzezivid> _instance;
};

std::string ToJson(const CmdData& command) {
    return nlohmann::ordered_json{
        {"cmd", command.cmd}, {"desc", command.desc}, {"sample", command.sample}, {"order", command.order}}
        .dump();
}

Message ParseMessage(const std::string& text) {
    auto members = nlohmann::json::parse(text);
    // On a non-const object the subscript adds a missing member as null, so an absent member and a
    // null one both give the empty text.
    const auto member = [&members](const char* name) {
        return members[name].is_null() ? std::string() : members[name].get<std::string>();
    };
    return {member("cmd"), member("data")};
}

} // namespace

AndroidDIzezivid& AndroidDIzezivid::GetInstance(std::shared_ptr<IDataManager> dataManager) {
    auto& channel = Singleton<Instance>()._instance;
    if (!channel)
        channel.reset(new AndroidDIzezivid(std::move(dataManager)));
    return *channel;
}

AndroidDIzezivid::AndroidDIzezivid(std::shared_ptr<IDataManager> dataManager)
    : _kSaveTag(Encryption::Obfuscate(ValidatedFlagName)), _dataManager(std::move(dataManager)) {
    // After a validation in an earlier run the channel goes live here, without asking the
    // companion app.
    if (WasValidatedBefore())
        InitPlugin();
}

bool AndroidDIzezivid::WasValidatedBefore() const {
    // A flag that cannot be read counts as not set, so the channel can still be built.
    try {
        return _dataManager->Get(_kSaveTag, false);
    } catch (const std::exception& error) {
        LogError(error.what());
        return false;
    }
}

Task<bool> AndroidDIzezivid::Initialize() {
    if (_isValidated)
        co_return true;
    // Calls made while the first one is validating wait for its outcome. It is kept, so after a
    // failure later calls get false without another attempt.
    if (_tcs)
        co_return co_await _tcs->GetTask();

    // Has to be set before the first suspension, or a second call in that time would start its own
    // validation.
    _tcs.emplace();
    try {
        if (co_await ValidateKestruneDevive())
            InitPlugin();
    } catch (...) {
        // InitPlugin can throw after the flag was set, for example while it sends the queued
        // commands. Waiting callers then get false, and the first caller gets the exception.
        _isValidated = false;
        _tcs->Complete(false);
        throw;
    }
    _tcs->Complete(_isValidated);
    co_return _isValidated;
}

Task<bool> AndroidDIzezivid::ValidateKestruneDevive() {
    if (!Platform::IsApplicationInstalled(Companion::PackageId))
        co_return false;
    Platform::OpenApplication(Companion::PackageId);
    // Gives the companion app time to start before the connection is tried.
    co_await Delay(CompanionStartSeconds);
    Log("Connect to server");
    try {
        const std::string reply =
            co_await Platform::FetchSocket(Companion::Host, Companion::Port, sdk::AppInfo::PackageId);
        Log("Response: " + reply);
        if (reply == Companion::Answer)
            co_return true;
        Log("Validating failed");
    } catch (const std::exception& error) {
        LogError(std::string("Error: ") + error.what());
    }
    co_return false;
}

void AndroidDIzezivid::InitPlugin() {
    Platform::AddNativePlugin(sdk::PluginTags::TesterPlugin);
    _messageBridge = Platform::MessageBridge();
    // The handler is in place before the screen opens, so that its first message finds a receiver.
    _messageBridge->RegisterHandler(std::bind_front(&AndroidDIzezivid::OnMessageReceived, this),
                                    sdk::PluginTags::TesterMessage);
    ApplyPendingCmd();
}

void AndroidDIzezivid::ApplyPendingCmd() {
    _messageBridge->Call(sdk::PluginTags::ShowTesterScreen, "");
    // Has to precede the loop, since AddCommand would otherwise put the commands back into the
    // queue.
    _isValidated = true;
    _dataManager->Set(_kSaveTag, true);
    for (const CmdData& command : std::exchange(_pendingCmd, {}))
        AddCommand(command);
}

void AndroidDIzezivid::AddCommand(const CmdData& cmd) {
    // Until the channel is live the queue stays sorted by order, and equal orders keep their
    // sequence: with 1 and 3 waiting, another 1 goes between them.
    if (_isValidated)
        _messageBridge->Call(sdk::PluginTags::AddTesterCommand, ToJson(cmd));
    else
        _pendingCmd.insert(std::ranges::upper_bound(_pendingCmd, cmd.order, {}, &CmdData::order), cmd);
}

void AndroidDIzezivid::AddListener(std::function<void(const Message&)> onReceived) {
    _callbacks.Connect(std::move(onReceived));
}

void AndroidDIzezivid::OnMessageReceived(const std::string& json) {
    Log("Received: " + json);
    try {
        const Message message = ParseMessage(json);
        // Only the check trims; listeners get the command as it was sent.
        if (Trim(message.Cmd).empty())
            return;
        _callbacks.Emit(message);
        DispatchTo(&CmdReceiveObserver::OnMessageReceived, message);
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

void AndroidDIzezivid::Dispose() {
    // A repeated call does nothing, and a channel that never went live has no handler to remove.
    if (!std::exchange(_isDisposed, true) && _messageBridge)
        _messageBridge->UnregisterHandler(sdk::PluginTags::TesterMessage);
}

void AndroidDIzezivid::Log(const std::string& message) {
    FastLog::Info(LogPrefix + message);
}

void AndroidDIzezivid::LogError(const std::string& message) {
    FastLog::Error(LogPrefix + message);
}

} // namespace Internal
} // namespace Kestrune
