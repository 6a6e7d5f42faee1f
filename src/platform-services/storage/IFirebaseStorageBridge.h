#pragma once

#include "framework/IService.h"

#include <memory>
#include <optional>
#include <string>

namespace Kestrune {

/// Files from cloud storage. A saved copy spares the download for as long as the server reports the same
/// digest; it does not serve offline.
class IFirebaseStorageBridge {
public:
    static constexpr ServiceAttribute Service{"IFirebaseStorageBridge"};
    virtual ~IFirebaseStorageBridge() = default;

    virtual Task<bool> Initialize() = 0;
    /// Never fails: it logs why, and ends with no text. The time-out is the download's, in game time.
    virtual Task<std::optional<std::string>> GetText(std::string path, bool saveFile,
                                                     float timeOutSeconds) = 0;
};

namespace FirebaseStorageManager {

struct Builder {
    std::unique_ptr<IFirebaseStorageBridge> Build() const;
};

} // namespace FirebaseStorageManager

} // namespace Kestrune
