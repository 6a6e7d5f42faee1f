#pragma once

#include "sdk/Service.h"
#include "sdk/phone/PluginLibrary.h"

#include <vector>

namespace support {

/// Records what the program asks of the plug-in library, and lets a test answer.
struct FakePluginLibrary final : sdk::IPluginLibrary {
    static FakePluginLibrary& Install() {
        const auto fake = std::make_shared<FakePluginLibrary>();
        sdk::Replace<sdk::IPluginLibrary>(fake);
        return *fake;
    }

    sdk::Activity CurrentActivity() const override { return {"the.app", 7}; }
    int SdkLevel() const override { return 33; }
    void setActivity(const sdk::Activity& activity) override {
        calls.push_back("setActivity " + activity.packageId);
    }
    void initializePlugins(const std::string& version) override {
        calls.push_back("initializePlugins " + version);
    }
    void addPlugin(const std::string& className) override { calls.push_back("addPlugin " + className); }
    void initialize(Receiver receiver) override { callCpp = std::move(receiver); }

    std::optional<std::string> call(const std::string& tag, const std::string& message) override {
        calls.push_back(tag + " " + message);
        return answer(tag);
    }

    std::vector<std::string> calls;
    Receiver callCpp;
    std::function<std::optional<std::string>(const std::string& tag)> answer = [](auto&) {
        return std::nullopt;
    };
};

} // namespace support
