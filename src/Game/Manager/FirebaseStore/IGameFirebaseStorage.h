#pragma once

#include "Game/Prelude.h"
#include "framework/IService.h"

#include <optional>
#include <string>

namespace Game {

/// Level files and meta tables from cloud storage. A fetch never fails: it ends with no text instead.
class IGameFirebaseStorage : public IService {
public:
    static constexpr ServiceAttribute Service{"IGameFirebaseStorage"};

    /// `name` is without ".json".
    virtual Task<std::optional<std::string>> GetFileLevel(std::string name, int level) = 0;
    virtual Task<std::optional<std::string>> GetFileMeta(int level) = 0;
};

} // namespace Game
