#pragma once

#include "Game/Prelude.h"
#include "framework/IService.h"

namespace Game {

/// What is left of the older remote settings: the start-up registers an empty one, and nothing asks for it.
class IManagerRemote {
public:
    static constexpr ServiceAttribute Service{"IManagerRemote"};
    virtual ~IManagerRemote() = default;
};

class NullRemote final : public IManagerRemote {};

} // namespace Game
