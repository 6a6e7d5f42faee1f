#pragma once

#include "framework/IService.h"

#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <string_view>

namespace Kestrune {

/// A log whose lines say where they were written: "File.cpp:43: Load: message".
class ILogManager {
public:
    static constexpr ServiceAttribute Service{"Kestrune.ILogManager"};
    virtual ~ILogManager() = default;

    void Log(std::string_view message = {}, std::string_view memberName = __builtin_FUNCTION(),
             std::string_view sourceFilePath = __builtin_FILE(), int sourceLineNumber = __builtin_LINE()) {
        Write(message, memberName, sourceFilePath, sourceLineNumber);
    }

private:
    virtual void Write(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
                       int sourceLineNumber) = 0;
};

class ILogBridge {
public:
    virtual ~ILogBridge() = default;

    virtual void Log(std::string_view message) = 0;
};

/// Holds its latest lines back until it is told whether the bridge can be used.
class BaseLogManager : public ILogManager {
public:
    explicit BaseLogManager(std::unique_ptr<ILogBridge> bridge) : _bridge(std::move(bridge)) {}

    static constexpr std::size_t MaxPendingMessages = 100;

    /// The lines held back, and all later ones, go to the bridge if it is usable and are dropped if not.
    void SetInitialized(bool usable);

private:
    void Write(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
               int sourceLineNumber) override;
    void Flush();

    std::unique_ptr<ILogBridge> _bridge;
    std::queue<std::string> _pendingMessages;
    std::optional<bool> _initialized;
};

/// Writes to the console log.
class UnityLogBridge final : public ILogBridge {
public:
    void Log(std::string_view message) override;
};

class UnityLogManager final : public BaseLogManager {
public:
    UnityLogManager() : BaseLogManager(std::make_unique<UnityLogBridge>()) { SetInitialized(true); }
};

} // namespace Kestrune
